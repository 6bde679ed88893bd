#pragma once
// The net wage list (Frm_NetUcretListesi, layout Ar_NetUcretListesi): for every ticked person a
// statement of the net pay of the twelve months of the working year, one line per month, headed
// by the employer's data and closed by the first approval block and a footnote.
//
// A month's net is the sum of the chosen sources' Per_Net / NetTutar: the normal salary
// (Personel_Aylik_Hesap) and the partial month (Personel_Kistel) of that month, each chosen
// difference period on the line of its calendar month (Sabit_Fark_Bilgileri), the extra lessons
// of that month (Ekders_Hesaplari; those of 99 on January, of 98 on July). Every source is read
// once for all persons before the layout is made; a period without a definition adds nothing and
// is named once. The list never changes the program's month.
//
// The footnote is kept between uses in NetUcretListesi.INI of the program folder (the name found
// whatever its letter case): one line, read in UTF-8 or Windows-1254, written whole in UTF-8 and
// atomically, so that an interrupted write leaves the old text or the new one.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "common/Donem.h"
#include "common/ListeMotoru.h"

namespace NetUcret {

inline const QString kFormAdi = QStringLiteral("Frm_NetUcretListesi");
inline const QString kDipNotDosyasi = QStringLiteral("NetUcretListesi.INI");
inline const QString kVarsayilanDipNot = QStringLiteral("İş Bu Belge Personelin İsteği Üzerine Verilmiştir.");

// The footnote kept in the folder: the file's first line, trimmed; the default text when there is
// no file; std::nullopt when the file is there but cannot be read.
std::optional<QString> DipNotOku(const QString& klasor);
// Replaces the file with the trimmed text. False, with *hata naming the file, when it cannot.
bool DipNotYaz(const QString& klasor, const QString& metin, QString* hata = nullptr);

struct Secenekler {
  bool maas = false;       // Chk_Maas "Normal Maaş Dahil"
  bool kistel = false;     // Chk_Kistel "Kıstel Maaş Dahil"
  bool ekders = false;     // Chk_Ekders "Ekders Dahil"
  bool fark = false;       // chk_Fark "Fark Dahil"
  QList<int> farkNolari;   // the periods chosen in Cmb_Fark
  QString aciklama;        // TXT_ACIKLAMA, the footnote
  QDate tarih;             // the date printed; today when not given
};

// The print grid: twelve rows per ticked person, a page group each.
enum Sutun { bNo = 1, bAdSoyad, bGiris, bTcKimlikNo, bCikis, bAyYil, bNet, bGrup };

// "OCAK/2026".
QString AyYilMetni(int ay, const QString& yil);

class NetUcretListesi : public mvx::liste::ListeMotoru {
 public:
  // The selection grid vaSpread1.
  enum Sutunlar { sIsaret = 1, sNo, sAdSoyad, sGiris, sCikis, sTcKimlikNo };

  explicit NetUcretListesi(const Donem& donem);
  ~NetUcretListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  // The letter of the tab strip: "*" every person by number, else the persons whose first name
  // begins with it, by first name and surname. personelYukle() reads it.
  void setHarf(const QString& harf) { harf_ = harf; }
  const QString& harf() const { return harf_; }
  QStringList uyarilar() const override { return uyarilar_; }

 protected:
  // The persons of the month, unticked.
  void personelleriOku() override;
  // An empty grid opens no layout.
  bool raporGerekli() const override { return personel().maxRows() > 0; }
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  QString harf_ = QStringLiteral("*");
  QStringList uyarilar_;
};

}  // namespace NetUcret
