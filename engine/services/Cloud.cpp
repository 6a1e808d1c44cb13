/*
 * Plays the cloud back-end on this machine: an anonymous player's id and token live in the stored
 * settings, and the player's data in one JSON file per player, or in memory when no data folder is
 * given. Initialize comes first and restores a kept session; SignInAnonymously makes a new player
 * if there is none; only then can data be saved or loaded. Calls made too early throw a
 * CloudException, and the fault switches make chosen steps fail on purpose. The Apple sign-in
 * classes at the end stand apart and answer through the main-thread queue.
 */
#include "engine/services/Cloud.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr size_t kPlayerIdLength = 24;
// Written as 64 hex characters, the exact length IsSecret asks for.
constexpr size_t kTokenBytes = 32;

// getrandom may give fewer bytes than asked, so the loop continues from where it stopped. If it
// fails, the second source fills only the rest.
void RandomBytes(unsigned char* out, size_t n) {
  size_t got = 0;
  while (got < n) {
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r <= 0) break;
    got += static_cast<size_t>(r);
  }
  if (got == n) return;
  std::random_device device;  // the system's entropy source as well, when getrandom is refused
  for (; got < n; ++got) out[got] = static_cast<unsigned char>(device());
}

// Letters and digits, uniformly (bytes past the last whole run of 62 are drawn again).
std::string RandomAlphanumeric(size_t length) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  while (out.size() < length) {
    unsigned char b[32];
    RandomBytes(b, sizeof b);
    // 248 is 4 times 62, so each character has four byte values: 247 gives index 61, the "9".
    // Taking 248 to 255 as well would favour the first eight letters.
    for (unsigned char c : b)
      if (c < 248 && out.size() < length) out += kAlphabet[c % 62];
  }
  return out;
}

// The id becomes a file name in RecordPath, so a kept id may hold only letters and digits: no dots
// or path separators.
bool IsPlayerId(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// A bare secret is also the older form of a kept token, which Initialize looks for.
bool IsSecret(std::string_view s) {
  if (s.size() != kTokenBytes * 2) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The access token names its player, as the competition server reads it: "<player id>.<secret>".
bool IsTokenOf(std::string_view token, std::string_view playerId) {
  // The length test comes first because the index of the dot relies on it. With an id of 24
  // characters a full token has 24 + 1 + 64 = 89.
  return token.size() > playerId.size() + 1 && token.substr(0, playerId.size()) == playerId &&
         token[playerId.size()] == '.' && IsSecret(token.substr(playerId.size() + 1));
}

CloudException RequestError(CloudError code, const std::string& message) {
  return CloudException(code, CloudException::Kind::Request, message);
}

// Writes the whole file next to its place, then moves it there: a killed process leaves either
// the old record or the new one.
bool WriteFileAtomically(const fs::path& path, const std::string& text) {
  // In the same folder as the target, so the rename stays within one file system and replaces the
  // old file in one step.
  const fs::path tmp = path.string() + ".tmp";
  // Readable and writable by the owner only. Truncation clears what an interrupted write may have
  // left.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  // write may take only part of the text, so the rest is offered again.
  while (done < text.size()) {
    const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    if (w <= 0) break;
    done += static_cast<size_t>(w);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // an incomplete file.
  const bool ok = done == text.size() && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  if (!ok || ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

// System randomness as lowercase hex text, two characters a byte.
std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  RandomBytes(reinterpret_cast<unsigned char*>(raw.data()), bytes);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes * 2);
  // The high half of the byte comes first: 175 is 10 * 16 + 15 and gives "af".
  for (unsigned char c : raw) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// A new access token of the player: the id, a dot and a long random secret.
std::string MintToken(const std::string& playerId) { return playerId + "." + RandomHex(kTokenBytes); }

}  // namespace

std::string_view ToString(CloudError code) {
  switch (code) {
    case CloudError::InitializationFailed: return "initialization failed";
    case CloudError::NotInitialized: return "not initialized";
    case CloudError::NotSignedIn: return "not signed in";
    case CloudError::SignInFailed: return "sign-in failed";
    case CloudError::Unavailable: return "unavailable";
    case CloudError::AccountAlreadyLinked: return "account already linked";
    case CloudError::InvalidData: return "invalid data";
    // Shares the text below the switch, which also keeps the function returning a value for a
    // number outside the enum.
    case CloudError::StorageFailed: break;
  }
  return "storage failed";
}

// A text counts only if all of it is a number: "42" and "-7" convert, while "", "42x", " 42",
// "+42" and values beyond 64 bits give no value.
std::optional<std::int64_t> CloudInt(const CloudValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  const std::string& s = std::get<std::string>(v);
  std::int64_t n = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, n);
  if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
  return n;
}

std::string CloudText(const CloudValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  return std::get<std::string>(v);
}

// ---------------------------------------------------------------- start-up and sign-in

LocalCloud::LocalCloud(std::string dataDir) : dataDir_(std::move(dataDir)) {}

LocalCloud::LocalCloud(std::string dataDir, Faults f) : faults(f), dataDir_(std::move(dataDir)) {}

// A second call after a success returns without events. A failure raises its event, then throws,
// and leaves the back-end not started, so the call can be repeated.
Task<void> LocalCloud::Initialize(std::string environment) {
  if (initialized_) co_return;
  if (faults.initialize || environment.empty()) {
    const std::string why = environment.empty() ? "no environment given" : "the cloud back-end cannot be reached";
    log::Info("cloud: start-up failed: {}", why);
    initializationFailed.OnNext(why);
    throw RequestError(CloudError::InitializationFailed, "cloud start-up failed: " + why);
  }
  environment_ = environment;
  initialized_ = true;
  // A session kept from an earlier sign-in signs the player in again.
  Settings& prefs = Prefs();
  // Either key is enough to enter, so a session with only one of its halves is examined too.
  if (prefs.HasKey(kPlayerIdKey) || prefs.HasKey(kAccessTokenKey)) {
    std::string id = prefs.GetString(kPlayerIdKey);
    std::string token = prefs.GetString(kAccessTokenKey);
    if (IsPlayerId(id) && IsSecret(token)) {
      // A session kept before tokens named their player: same player, a token of today's form.
      token = MintToken(id);
      prefs.SetString(kAccessTokenKey, token);
      prefs.Save();
      log::Info("cloud: the kept session's access token was renewed");
    }
    // A token renewed just above passes this test as well. The members are set only once both
    // parts are accepted.
    if (IsPlayerId(id) && IsTokenOf(token, id)) {
      playerId_ = std::move(id);
      token_ = std::move(token);
      signedIn_ = true;
    } else {
      log::Error("cloud: the kept session in the stored settings is damaged; it is dropped and the next "
                 "sign-in makes a new player");
      prefs.DeleteKey(kPlayerIdKey);
      prefs.DeleteKey(kAccessTokenKey);
      prefs.Save();
    }
  }
  log::Info("cloud: started in the environment {}{}", environment_, signedIn_ ? ", player signed in" : "");
  // Both events come after the state is complete, start-up before sign-in, so a handler can
  // already use the back-end.
  initialized.OnNext({});
  if (signedIn_) signedIn.OnNext({});
}

void LocalCloud::RequireInitialized() const {
  if (!initialized_) throw RequestError(CloudError::NotInitialized, "the cloud back-end has not started");
}

void LocalCloud::RequireSignedIn() const {
  // Checked first, so a caller who skipped Initialize learns that rather than that no player is
  // signed in.
  RequireInitialized();
  if (!signedIn_) throw RequestError(CloudError::NotSignedIn, "no player is signed in");
}

Task<void> LocalCloud::SignInAnonymously() {
  RequireInitialized();
  // Counts requests made while already signed in and refused ones too, but none made before
  // start-up.
  ++signInRequests_;
  // Asking again keeps the current player; going on would replace the id and so lose the way to
  // that player's record.
  if (signedIn_) co_return;
  if (faults.signIn) {
    const std::string why = "the sign-in was refused";
    signInFailed.OnNext(why);
    throw CloudException(CloudError::SignInFailed, CloudException::Kind::Authentication, why);
  }
  playerId_ = RandomAlphanumeric(kPlayerIdLength);
  token_ = MintToken(playerId_);
  Settings& prefs = Prefs();
  // Stored before the event is raised, so the next start-up finds this player.
  prefs.SetString(kPlayerIdKey, playerId_);
  prefs.SetString(kAccessTokenKey, token_);
  prefs.Save();
  signedIn_ = true;
  log::Info("cloud: signed in anonymously as a new player");
  signedIn.OnNext({});
}

Task<void> LocalCloud::LinkWithApple(std::string idToken) {
  (void)idToken;
  RequireSignedIn();
  throw CloudException(CloudError::Unavailable, CloudException::Kind::Authentication,
                       "linking to a platform account is unavailable");
  // Never reached, but it makes the function a coroutine, so the exception is thrown inside the
  // task. SignInWithApple ends the same way.
  co_return;
}

Task<void> LocalCloud::SignInWithApple(std::string idToken) {
  (void)idToken;
  // Needs only a started back-end, as it is itself a way to sign in. Unlike linking, it raises
  // signInFailed before it throws.
  RequireInitialized();
  const std::string why = "signing in with a platform account is unavailable";
  signInFailed.OnNext(why);
  throw CloudException(CloudError::Unavailable, CloudException::Kind::Authentication, why);
  co_return;
}

// Without clearCredentials the stored session stays and signs the player in at the next start-up.
// Clearing works even when nobody is signed in, but signedOut is raised only if someone was.
void LocalCloud::SignOut(bool clearCredentials) {
  const bool was = signedIn_;
  signedIn_ = false;
  if (clearCredentials) {
    playerId_.clear();
    token_.clear();
    // The stored settings are touched only while an engine exists, so signing out also works
    // without one.
    if (Engine::TryGet()) {
      Settings& prefs = Prefs();
      prefs.DeleteKey(kPlayerIdKey);
      prefs.DeleteKey(kAccessTokenKey);
      prefs.Save();
    }
  }
  if (was) {
    log::Info("cloud: signed out{}", clearCredentials ? " and the session forgotten" : "");
    signedOut.OnNext({});
  }
}

// ---------------------------------------------------------------- player data

std::string LocalCloud::RecordPath() const { return (fs::path(dataDir_) / "cloud" / (playerId_ + ".json")).string(); }

// A player without a record gets empty data, not an error. Content that cannot be understood
// throws InvalidData and a file that cannot be opened StorageFailed; SavePlayerData treats the two
// differently.
PlayerData LocalCloud::ReadRecord() const {
  if (dataDir_.empty()) {
    auto it = memory_.find(playerId_);
    return it == memory_.end() ? PlayerData{} : it->second;
  }
  const std::string path = RecordPath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RequestError(CloudError::StorageFailed, "cannot read the player data");
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions gives a discarded value for broken JSON, which the object test
  // below refuses.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (!j.is_object()) throw RequestError(CloudError::InvalidData, "the player data is not a JSON object");
  PlayerData out;
  // Only texts and signed 64-bit integers are accepted. 1.5, true and 9223372036854775808, one
  // past the largest, are refused rather than rounded or wrapped.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_string())
      out[it.key()] = it.value().get<std::string>();
    else if (it.value().is_number_integer() &&
             !(it.value().is_number_unsigned() && it.value().get<std::uint64_t>() > INT64_MAX))
      out[it.key()] = it.value().get<std::int64_t>();
    else
      throw RequestError(CloudError::InvalidData, "the player data's \"" + it.key() + "\" is neither an integer nor a text");
  }
  return out;
}

void LocalCloud::WriteRecord(const PlayerData& data) {
  if (dataDir_.empty()) {
    memory_[playerId_] = data;
    return;
  }
  // Starts as an object so that empty data is written as {}; a plain null would be refused when
  // read back.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : data) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
      j[k] = *i;
    else
      j[k] = std::get<std::string>(v);
  }
  const fs::path path = RecordPath();
  // Not checked here: without the folder the write below fails and reports it.
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string text;
  try {
    // The text is complete before the file is touched, so a text that is not UTF-8 leaves the old
    // record in place.
    text = j.dump(1);
  } catch (const nlohmann::json::exception&) {
    throw RequestError(CloudError::InvalidData, "a text of the player data is not valid UTF-8");
  }
  if (!WriteFileAtomically(path, text)) throw RequestError(CloudError::StorageFailed, "cannot write the player data");
}

// Merges into the kept record: saving b = 3 over a = 1, b = 2 leaves a = 1, b = 3. Keys that are
// not in items stay.
Task<void> LocalCloud::SavePlayerData(PlayerData items) {
  RequireSignedIn();
  if (faults.storage) throw RequestError(CloudError::StorageFailed, "the player data cannot be saved now");
  PlayerData record;
  try {
    record = ReadRecord();
  } catch (const CloudException& e) {
    // Only damaged content may start a new record. After a failed read the old record may still be
    // good, and writing now would replace it with these items alone.
    if (e.code() != CloudError::InvalidData) throw;
    // Keep the unreadable record aside rather than lose it, and start a new one.
    const std::string path = RecordPath();
    std::error_code ec;
    fs::rename(path, path + ".damaged", ec);
    log::Error("cloud: the kept player data cannot be read ({}); it is moved aside and a new record begins", e.what());
  }
  for (auto& [k, v] : items) record[k] = std::move(v);
  WriteRecord(record);
  co_return;
}

Task<PlayerData> LocalCloud::LoadAllPlayerData() {
  RequireSignedIn();
  if (faults.storage) throw RequestError(CloudError::StorageFailed, "the player data cannot be loaded now");
  co_return ReadRecord();
}

// ---------------------------------------------------------------- Sign in with Apple

void UnavailableAppleSignIn::Login(std::function<void(const SignInCredential&)> onSuccess,
                                   std::function<void(const std::string& error)> onError) {
  (void)onSuccess;
  // Posted rather than called, so the caller's Login has returned before the error arrives.
  Engine::Get().mainThread().Post([onError = std::move(onError)] {
    if (onError) onError("Sign in with Apple is not available on this device");
  });
}

void ScriptedAppleSignIn::Login(std::function<void(const SignInCredential&)> onSuccess,
                                std::function<void(const std::string& error)> onError) {
  // The credential and the error are copied at the call, so later changes do not affect an answer
  // already queued.
  Engine::Get().mainThread().Post([credential = credential_, error = error_, onSuccess = std::move(onSuccess),
                                   onError = std::move(onError)] {
    // A non-empty error selects the failure path; the credential is then ignored.
    if (!error.empty()) {
      if (onError) onError(error);
    } else if (onSuccess) {
      onSuccess(credential);
    }
  });
}

}  // namespace eng
