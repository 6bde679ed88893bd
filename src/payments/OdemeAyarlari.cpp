/*
 * Keeps the settings of the two payment screens in line files of the program folder, where only a
 * line's position tells what it holds. Reading starts from built-in defaults and lays the lines
 * found over them, so a short or absent file still gives a full set. Saving writes eight lines in
 * the order reading expects.
 */
#include "payments/OdemeAyarlari.h"

#include <QDir>
#include <QStringList>

#include "platform/io/LineFile.h"

namespace Odeme {

namespace {

// The numeric value of a line as a whole number: leading blanks skipped, digits with a sign.
std::optional<int> tamSayi(const QString& satir) {
  // The whole trimmed line must be a number: " 1" gives 1, while "1,5" or an empty line gives
  // nullopt and the caller keeps its earlier value.
  bool ok = false;
  const int n = satir.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

QString sayiMetni(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

OdemeAyarlari varsayilan(AyarDosyasi dosya) {
  OdemeAyarlari a;
  if (dosya == AyarDosyasi::EgitimOdenegi) {
    a.satir1 = QStringLiteral("1,54");
    a.dosyaAdi = QStringLiteral("EgitimOdenegi");
  } else {
    a.satir1 = QStringLiteral("1,54");
    a.satir2 = QStringLiteral("50");
    a.dosyaAdi = QStringLiteral("FazlaMesai");
  }
  a.dosyaDizini = QDir::toNativeSeparators(QDir::homePath());
  return a;
}

// Lines 3 to 8.
void ortakSatirlar(const QStringList& s, OdemeAyarlari& a) {
  // Each line has its own size check, so a file that ends early keeps the earlier values from
  // there on. An empty line does replace a text, but not the flag in s[3].
  if (s.size() > 2) a.damgaOrani = s[2];
  if (s.size() > 3)
    if (const auto n = tamSayi(s[3])) a.kisaVadeliYaslilikta = *n != 0;
  if (s.size() > 4) a.belgeTuru = s[4].trimmed();
  if (s.size() > 5) a.kanunNo = s[5].trimmed();
  if (s.size() > 6) a.dosyaAdi = s[6].trimmed();
  if (s.size() > 7) a.dosyaDizini = s[7].trimmed();
}

}  // namespace

QString AyarDosyasiYolu(const QString& programYolu, AyarDosyasi dosya) {
  return QDir(programYolu).filePath(dosya == AyarDosyasi::FazlaMesai ? QStringLiteral("FazlaMesai.ini")
                                                                     : QStringLiteral("EgitimOdenegi.ini"));
}

OdemeAyarlari AyarlariOku(const QString& programYolu, AyarDosyasi dosya) {
  OdemeAyarlari a = varsayilan(dosya);
  if (const auto s = mvx::io::readLines(AyarDosyasiYolu(programYolu, dosya))) {
    if (!s->isEmpty()) a.satir1 = (*s)[0];
    if (s->size() > 1) {
      if (dosya == AyarDosyasi::FazlaMesai) {
        a.satir2 = (*s)[1].trimmed();
      } else if (const auto n = tamSayi((*s)[1])) {
        a.besKesintisi = *n != 0;
      }
    }
    ortakSatirlar(*s, a);
  } else if (dosya == AyarDosyasi::EgitimOdenegi) {
    if (const auto f = mvx::io::readLines(AyarDosyasiYolu(programYolu, AyarDosyasi::FazlaMesai))) {
      const QString ad = a.dosyaAdi;
      ortakSatirlar(*f, a);
      // The overtime screen's default file name is no name for this payment.
      if (a.dosyaAdi == QLatin1String("FazlaMesai")) a.dosyaAdi = ad;
    }
  }
  return a;
}

bool AyarlariKaydet(const QString& programYolu, AyarDosyasi dosya, const OdemeAyarlari& a, QString* hata) {
  mvx::io::LineFileWriter w(AyarDosyasiYolu(programYolu, dosya), mvx::io::TextEncoding::Utf8);
  w.print(a.satir1);
  w.print(dosya == AyarDosyasi::FazlaMesai ? a.satir2 : sayiMetni(a.besKesintisi ? 1 : 0));
  w.print(a.damgaOrani);
  // An unset choice is written as an empty line, which keeps the later lines in place and is
  // skipped by tamSayi when read.
  w.print(a.kisaVadeliYaslilikta ? sayiMetni(*a.kisaVadeliYaslilikta ? 1 : 0) : QString());
  w.print(a.belgeTuru.trimmed());
  w.print(a.kanunNo.trimmed());
  w.print(a.dosyaAdi.trimmed());
  w.print(a.dosyaDizini.trimmed());
  if (w.save()) return true;
  if (hata) *hata = w.errorString();
  return false;
}

}  // namespace Odeme
