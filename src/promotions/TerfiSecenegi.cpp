/*
 * Reads and writes one on/off option kept in a struct that program() holds, on until changed.
 */
#include "promotions/TerfiSecenegi.h"

#include "common/Program.h"

namespace Terfi {

namespace {
struct Secenek {
  bool ilkAyArtisVar = true;
};
}  // namespace

bool IlkAyArtisVar() { return program().nesne<Secenek>().ilkAyArtisVar; }
void setIlkAyArtisVar(bool var) { program().nesne<Secenek>().ilkAyArtisVar = var; }

}  // namespace Terfi
