#pragma once
// The cloud back-end: start-up in an environment, authentication (anonymous sign-in, linking to a
// platform account, sign-out) and the signed-in player's data. Calls that fail throw
// CloudException; its code tells what failed.
//
// LocalCloud, the shipped one, is a back-end on this machine: its start-up always completes; the
// anonymous sign-in makes a player id and an access token once and keeps them in the stored
// settings, so the next launch finds the player signed in, and the session never expires. The token
// is "<player id>.<secret>" (64 random hex digits), the form the competition server reads the
// player from; a session kept with a bare secret gets a token of that form on start-up. Linking
// to a platform account is not offered (the calls answer Unavailable); the player data lives in a
// folder of the data folder. The id and the token are never logged.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/tasks/Task.h"

namespace eng {

enum class CloudError {
  InitializationFailed,
  NotInitialized,
  NotSignedIn,
  SignInFailed,
  Unavailable,           // the back-end does not offer this (linking to a platform account)
  AccountAlreadyLinked,  // the platform identity belongs to another account
  InvalidData,           // a stored record that cannot be read, a value that cannot be stored
  StorageFailed,
};
std::string_view ToString(CloudError code);

class CloudException : public std::runtime_error {
 public:
  // Authentication failures come from sign-in and linking; request failures from everything else.
  enum class Kind { Authentication, Request };
  CloudException(CloudError code, Kind kind, const std::string& message)
      : std::runtime_error(message), code_(code), kind_(kind) {}
  CloudError code() const { return code_; }
  Kind kind() const { return kind_; }

 private:
  CloudError code_;
  Kind kind_;
};

// A value of the player data: an integer or a text.
using CloudValue = std::variant<std::int64_t, std::string>;
using PlayerData = std::map<std::string, CloudValue>;
// The value read as an integer (a text of decimal digits counts), or nothing.
std::optional<std::int64_t> CloudInt(const CloudValue& v);
// The value as text (an integer in decimal digits).
std::string CloudText(const CloudValue& v);

class Cloud {
 public:
  virtual ~Cloud() = default;

  // Starts the back-end in an environment ("production"). Raises `initialized` or
  // `initializationFailed` (with the reason) and, on failure, throws.
  virtual Task<void> Initialize(std::string environment) = 0;
  virtual bool IsInitialized() const = 0;

  virtual bool IsSignedIn() const = 0;
  virtual bool IsAuthorized() const = 0;
  // The signed-in player's id and access token; empty when nobody is signed in.
  virtual std::string PlayerId() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual Task<void> SignInAnonymously() = 0;
  virtual Task<void> LinkWithApple(std::string idToken) = 0;
  virtual Task<void> SignInWithApple(std::string idToken) = 0;
  // Ends the sign-in at once; with `clearCredentials` the kept session is forgotten as well.
  virtual void SignOut(bool clearCredentials) = 0;

  // Sets the given keys of the signed-in player's data (other keys stay).
  virtual Task<void> SavePlayerData(PlayerData items) = 0;
  // Every key of the signed-in player's data.
  virtual Task<PlayerData> LoadAllPlayerData() = 0;

  Subject<Unit> initialized;
  Subject<std::string> initializationFailed;
  Subject<Unit> signedIn;
  Subject<std::string> signInFailed;
  Subject<Unit> signedOut;
  Subject<Unit> expired;
};

// Sign in with Apple on the device: it answers, later and on the main thread, with a credential
// (an Apple-identity one carries its identity token as bytes; other kinds carry none) or an error
// text. This machine has no such service: the shipped one always answers with an error.
struct SignInCredential {
  std::optional<std::vector<std::uint8_t>> appleIdentityToken;
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;
  virtual void Login(std::function<void(const SignInCredential&)> onSuccess,
                     std::function<void(const std::string& error)> onError) = 0;
};

class UnavailableAppleSignIn final : public AppleSignIn {
 public:
  void Login(std::function<void(const SignInCredential&)> onSuccess,
             std::function<void(const std::string& error)> onError) override;
};

// For tests: answers with the given credential, or with `error` when it is not empty.
class ScriptedAppleSignIn final : public AppleSignIn {
 public:
  ScriptedAppleSignIn(SignInCredential credential, std::string error = {})
      : credential_(std::move(credential)), error_(std::move(error)) {}
  void Login(std::function<void(const SignInCredential&)> onSuccess,
             std::function<void(const std::string& error)> onError) override;

 private:
  SignInCredential credential_;
  std::string error_;
};

class LocalCloud final : public Cloud {
 public:
  // Stored settings that keep the session.
  static constexpr const char* kPlayerIdKey = "cloud_player_id";
  static constexpr const char* kAccessTokenKey = "cloud_access_token";

  // Faults to play the back-end's failures in tests.
  struct Faults {
    bool initialize = false;  // the start-up fails (the back-end cannot be reached)
    bool signIn = false;      // the anonymous sign-in fails
    bool storage = false;     // saving or loading player data fails
  };

  // Player data goes to <dataDir>/cloud; an empty folder keeps it in memory.
  explicit LocalCloud(std::string dataDir = {});
  LocalCloud(std::string dataDir, Faults faults);

  Task<void> Initialize(std::string environment) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsSignedIn() const override { return signedIn_; }
  bool IsAuthorized() const override { return signedIn_ && !token_.empty(); }
  std::string PlayerId() const override { return signedIn_ ? playerId_ : std::string(); }
  std::string AccessToken() const override { return signedIn_ ? token_ : std::string(); }
  Task<void> SignInAnonymously() override;
  Task<void> LinkWithApple(std::string idToken) override;
  Task<void> SignInWithApple(std::string idToken) override;
  void SignOut(bool clearCredentials) override;
  Task<void> SavePlayerData(PlayerData items) override;
  Task<PlayerData> LoadAllPlayerData() override;

  Faults faults;
  const std::string& environment() const { return environment_; }
  int signInRequests() const { return signInRequests_; }

 private:
  void RequireInitialized() const;
  void RequireSignedIn() const;
  PlayerData ReadRecord() const;
  void WriteRecord(const PlayerData& data);
  std::string RecordPath() const;

  std::string dataDir_;
  std::string environment_;
  bool initialized_ = false;
  bool signedIn_ = false;
  std::string playerId_;
  std::string token_;
  int signInRequests_ = 0;
  std::map<std::string, PlayerData> memory_;  // player data without a folder, by player id
};

}  // namespace eng
