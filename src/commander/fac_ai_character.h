#pragma once
// The factory of commander-mode autopilots. Commander mode comes later; until then the factory
// makes nothing.

class Fac_AICharacter {
 public:
  virtual ~Fac_AICharacter() = default;
};
