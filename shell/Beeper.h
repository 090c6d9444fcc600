#pragma once
// The error beep, behind a seam so that tests can count it.
namespace barwick {

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

class SystemBeeper final : public Beeper {
  public:
    void Beep() override;
};

}  // namespace barwick
