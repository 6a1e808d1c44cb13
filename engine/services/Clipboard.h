#pragma once
// The system clipboard (the settings screen copies the player id to it). Its contents are never
// logged.

#include <string>

namespace eng {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

// SDL's clipboard; without a video subsystem (headless runs) the text is kept in this process.
class SystemClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;

 private:
  std::string local_;
};

class MemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace eng
