/*
 * Reads comma-separated and quoted values back from small text files and checks values before they
 * are written to one. Lines are flattened into a single list, so a value is known by its position
 * in the whole file and not by its line. The signatory readers build on that list, placing the
 * values into approval blocks by index.
 */
#include "vouchers/NakitFisiDosyalari.h"

#include <QDir>

#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/text/CodePage.h"

namespace NakitFisi {

namespace {

bool bosluk(QChar c) { return c == u' ' || c == u'\t'; }

// The values of one line.
void satirDegerleri(const QString& satir, QStringList& degerler) {
  // The loop body runs at least once, so an empty line still yields a value and later positions do
  // not shift. The line "a,b" x, c, gives three values: a,b then c then an empty one.
  const int n = int(satir.size());
  int i = 0;
  do {
    while (i < n && bosluk(satir[i])) ++i;
    QString deger;
    if (i < n && satir[i] == u'"') {
      const int kapanis = int(satir.indexOf(u'"', i + 1));
      // Without a closing quote the value runs to the line end. Blanks inside the quotes are kept,
      // whereas an unquoted value is trimmed.
      const int son = kapanis < 0 ? n : kapanis;
      deger = satir.mid(i + 1, son - i - 1);
      i = kapanis < 0 ? n : kapanis + 1;
      // What follows the closing quote up to the next comma belongs to no value.
      while (i < n && satir[i] != u',') ++i;
    } else {
      const int virgul = int(satir.indexOf(u',', i));
      const int son = virgul < 0 ? n : virgul;
      deger = satir.mid(i, son - i).trimmed();
      i = son;
    }
    degerler << deger;
    if (i < n && satir[i] == u',') {
      ++i;
      if (i >= n) degerler << QString();  // a comma at the line end leaves an empty value
    }
  } while (i < n);
}

}  // namespace

QStringList SiraliDegerler(const QStringList& satirlar) {
  QStringList degerler;
  for (const QString& satir : satirlar) satirDegerleri(satir, degerler);
  return degerler;
}

std::optional<QStringList> SiraliDosyaOku(const QString& yol) {
  const std::optional<QStringList> satirlar = mvx::io::readLines(yol);
  if (!satirlar) return std::nullopt;
  return SiraliDegerler(*satirlar);
}

void DegerleriDenetle(const QString& yol, const QList<DosyaDegeri>& degerler, const QString& rutin) {
  // Stops at the first offending field, so the message names one field at a time; the quote is
  // tested before control characters.
  for (const DosyaDegeri& d : degerler) {
    QString neden;
    if (!DosyayaYazilabilir(d.deger))
      neden = QStringLiteral("çift tırnak (\") yazılamaz");
    else if (mvx::text::firstControlCharacter(d.deger) >= 0)
      neden = QStringLiteral("satır sonu ya da başka bir denetim karakteri var");
    if (!neden.isEmpty())
      throw IsHatasi(QStringLiteral("%1 dosyasına yazılamadı: %2 alanında %3. Lütfen düzeltiniz.")
                         .arg(QDir::toNativeSeparators(yol), d.alan, neden),
                     rutin);
  }
}

QString OnayDosyasiAdi(int kurumNo) { return KurumDosyalari::Ad(KurumDosyalari::kNakitFisiImzalari, kurumNo); }

namespace {

std::optional<OnayBilgileri> onaylariOku(const QString& programYolu, const QString& ad) {
  const std::optional<QString> yol = mvx::io::findNoCase(programYolu, ad);
  if (!yol) return std::nullopt;
  const std::optional<QStringList> degerler = SiraliDosyaOku(*yol);
  if (!degerler) return std::nullopt;
  OnayBilgileri o;
  for (int k = 0; k < 13 && k < degerler->size(); ++k) {
    if (k < 12)
      o.bloklar[size_t(k % 4)][size_t(k / 4)] = degerler->at(k);
    else
      o.aciklama = degerler->at(k);
  }
  return o;
}

}  // namespace

std::optional<OnayBilgileri> OnayDosyasiOku(const QString& programYolu, int kurumNo) {
  return onaylariOku(programYolu, OnayDosyasiAdi(kurumNo));
}

std::optional<OnayBilgileri> YanOdemeOnaylariOku(const QString& programYolu, int kurumNo) {
  // The common file is also tried when the institution's file exists but cannot be read. A short
  // file counts as found, and its gaps are not filled from the common one.
  if (auto o = OnayDosyasiOku(programYolu, kurumNo)) return o;
  return onaylariOku(programYolu, QStringLiteral("NKFS.INI"));
}

}  // namespace NakitFisi
