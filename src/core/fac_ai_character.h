#pragma once
// The factory of commander-mode autopilots, which GameManager holds. Commander mode comes later and
// will fill it from above; until then the factory makes nothing.

class Fac_AICharacter {
 public:
  virtual ~Fac_AICharacter() = default;
};
