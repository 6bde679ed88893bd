/*
 * Compares the box of a personnel record with the date of first entry and words the two ways they
 * can disagree. One text becomes an exception in SigortaKapsaminiDenetle, the other is only handed
 * back to the caller. Both tests use the same kinds and the same boundary day, and an invalid date
 * passes both.
 */
#include "engine/SigortaKapsami.h"

#include "common/Hata.h"

namespace Hesaplama {

namespace {

bool memur(int tur) { return tur == 0 || tur == 4 || tur == 8; }
QString tarih(const QDate& t) { return t.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

std::optional<QString> SigortaKapsamiCelismesi(qint32 perNo, int tur, bool sonrasi2008, const QDate& ilkGiris) {
  if (!memur(tur) || sonrasi2008 || !ilkGiris.isValid() || ilkGiris < Sgk5510YururlukTarihi()) return std::nullopt;
  return QStringLiteral("%1 numaralı personel memuriyete %2 tarihinde girmiş, ancak personel kaydında \"01.10.2008 "
                        "Sonrası Memuriyete Girdi\" işaretli değil: 01.10.2008 ve sonrasında memuriyete girenler 5510 "
                        "sayılı Kanunun 4/1-c maddesine göre sigortalıdır, 5434 sayılı Kanunun kesenekleriyle "
                        "hesaplanamaz. Personel kaydında işareti ya da memuriyete ilk giriş tarihini düzeltip yeniden "
                        "hesaplayınız.")
      .arg(perNo)
      .arg(tarih(ilkGiris));
}

// The mirror of SigortaKapsamiCelismesi: it needs the box ticked and a date before the boundary,
// so one record can never get both texts.
std::optional<QString> SigortaKapsamiUyarisi(int tur, bool sonrasi2008, const QDate& ilkGiris) {
  if (!memur(tur) || !sonrasi2008 || !ilkGiris.isValid() || ilkGiris >= Sgk5510YururlukTarihi()) return std::nullopt;
  return QStringLiteral("Memuriyete ilk giriş tarihi %1, ancak \"01.10.2008 Sonrası Memuriyete Girdi\" işaretli: "
                        "01.10.2008'den önce 5434 sayılı Kanuna tabi olarak memuriyete girenler aynı Kanuna tabi "
                        "kalır (5510 sayılı Kanun geçici 4. madde). Kişi o tarihten önce 5434 sayılı Kanuna tabi "
                        "değilse işaret doğrudur; değilse işareti ya da tarihi düzeltiniz.")
      .arg(tarih(ilkGiris));
}

void SigortaKapsaminiDenetle(qint32 perNo, int tur, bool sonrasi2008, const QDate& ilkGiris, const QString& rutin) {
  if (const std::optional<QString> m = SigortaKapsamiCelismesi(perNo, tur, sonrasi2008, ilkGiris))
    throw IsHatasi(*m, rutin);
}

}  // namespace Hesaplama
