#pragma once
// The questions raised while OOB lines are read, asked through the user port: the "Warning!" boxes and the
// "Select unit class" dialog.
#include "model/ParsePrompts.h"

class CUserPort;

class CPortParsePrompts : public CParsePrompts
{
public:
    explicit CPortParsePrompts(CUserPort& p) : port(p) {}
    void Warning(const std::string& text) override;
    std::uint8_t SelectUnitClass(const std::string& line) override;

private:
    CUserPort& port;
};
