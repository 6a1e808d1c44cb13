#pragma once
// Opening an address in the system browser or the store app. Only https addresses are opened; the
// store's deep link ("market://details?id=<package>") opens the store page of the game on the web,
// an https address that is a setting. Anything else is refused and logged.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Whether `url` is an https address with a host ("https://host..."), without blanks or control
// characters.
bool IsHttpsUrl(std::string_view url);

class Links {
 public:
  virtual ~Links() = default;

  // Opens the address; false when it was refused or could not be opened (logged).
  bool Open(std::string_view url);

  // The web page the store's deep link opens ("{0}" stands for the package id).
  void SetStorePage(std::string page) { storePage_ = std::move(page); }
  const std::string& storePage() const { return storePage_; }

  // The https address `url` stands for: itself, the store page for a store deep link, or empty.
  std::string Resolve(std::string_view url) const;

 protected:
  virtual bool OpenHttps(const std::string& url) = 0;

 private:
  std::string storePage_ = "https://play.google.com/store/apps/details?id={0}";
};

// The system browser (SDL_OpenURL).
class SystemLinks final : public Links {
 protected:
  bool OpenHttps(const std::string& url) override;
};

// Tests: remembers what was opened, opens nothing.
class RecordingLinks final : public Links {
 public:
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool OpenHttps(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string> opened_;
};

}  // namespace eng
