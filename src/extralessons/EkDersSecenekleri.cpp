/*
 * Moves the extra-lesson options between memory and their INI file: reading is handed on whole to
 * Module_Ortak, while writing sets the numbered keys here and saves once after the last of them.
 */
#include "extralessons/EkDersSecenekleri.h"

#include "common/Hata.h"
#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"

namespace Module_EkDers {

Module_Ortak::EkdersSecenekleri EkdersSecenekleriniOku(const QString& programYolu) {
  return Module_Ortak::EkdersParametreleriniOku(programYolu);
}

void EkdersSecenekleriniYaz(const QString& programYolu, const Module_Ortak::EkdersSecenekleri& s) {
  mvx::io::IniFile f(mvx::io::resolveNoCase(programYolu, QLatin1String(Module_Ortak::kEkdersSecenekDosyasi)));
  // Each pair ties a key number to its option, so a number changed here has to change in the
  // reader as well, or a saved option comes back as another one.
  const std::pair<int, bool> anahtarlar[] = {
      {1, s.AsgariGecimIndirimiHesaplansin}, {2, s.NormalSskAsgariGecimIndirimi}, {3, s.EmekliSskAsgariGecimIndirimi},
      {5, s.IcraKesintisiMemur},             {6, s.IcraKesintisiSsk},             {7, s.SakatlikIndirimiYapilsin},
      {8, s.IssizlikSigortasiKesilsin},      {9, s.NafakaKesintisiYapilsin},      {10, s.BesSozlesmeUcretliler},
      {11, s.BesSadeceEkDersUcretliler},     {12, s.AsgariIstisnaYapilmasin}};
  for (const auto& [anahtar, acik] : anahtarlar)
    f.setValue(u"*", QString::number(anahtar), acik ? QStringLiteral("1") : QStringLiteral("0"));
  if (!f.save()) throw IsHatasi(f.errorString(), QStringLiteral("frmEkDersParametreleri:AyarlariKaydet"));
}

}  // namespace Module_EkDers
