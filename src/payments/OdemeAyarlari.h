#pragma once
// The eight-line settings files of the overtime screen (FazlaMesai.ini) and the education
// allowance screen (EgitimOdenegi.ini), in the program folder, one value a line:
//   1  the overtime screen's hourly wage / the education screen's amount box (text)
//   2  the overtime screen's hour limit / "BES Kesintisi Hesapla" (0 or 1)
//   3  the stamp rate last typed in the box (text; the box itself starts from the month's rate)
//   4  "SGK Kısa Vadeli(Borç) Yaşlılıkta Çıksın" (0 or 1)
//   5  document kind, 6 law number, 7 declaration file name, 8 declaration folder (trimmed)
// Whole numbers are written with a blank in place of a plus sign (" 1") and read back by their
// numeric value. A missing line, or one that does not fit, keeps the default. The files are
// written atomically, read in UTF-8 or Windows-1254. While the education file is missing its
// lines 3 to 8 come from the overtime file, where the screen kept them before.

#include <QString>
#include <optional>

namespace Odeme {

struct OdemeAyarlari {
  QString satir1;                            // wage or amount box, as typed
  QString satir2;                            // the overtime hour limit, as typed
  bool besKesintisi = true;                  // education: line 2
  QString damgaOrani;                        // as typed last; empty when none
  std::optional<bool> kisaVadeliYaslilikta;  // none: the box stays as designed
  QString belgeTuru;
  QString kanunNo = QStringLiteral("00000");
  QString dosyaAdi;
  QString dosyaDizini;
};

enum class AyarDosyasi { FazlaMesai, EgitimOdenegi };

QString AyarDosyasiYolu(const QString& programYolu, AyarDosyasi dosya);
// The settings, or the defaults; `dosyaDizini` defaults to the user's home folder.
OdemeAyarlari AyarlariOku(const QString& programYolu, AyarDosyasi dosya);
// False when the file could not be written; `hata` names it.
bool AyarlariKaydet(const QString& programYolu, AyarDosyasi dosya, const OdemeAyarlari& a, QString* hata = nullptr);

}  // namespace Odeme
