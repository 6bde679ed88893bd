#pragma once
// The accrual document hand-over list ("TAHAKKUK EVRAKI TESLİM LİSTESİ") with which an
// institution hands its accrual documents to the accounting office: one line per personnel kind
// and pay source with a non-zero sum, the other-expenses voucher's amount on a line of its own, and
// a total line; and the free accrual document ("SERBEST TAHAKKUK EVRAKI") whose lines are typed.
//
// The five expense-item texts stay in the file GIDERTER of the program folder, written quoted so
// that a comma survives.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace mvx::grid {
class Sheet;
}

namespace TahakkukEvraki {

inline const QString kListeAdi = QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti");

// Columns of the personnel grid Sp_Personel.
enum Sutun { sNo = 1, sAdSoyad, sSec, sNoSayi, sVergiNo, sSoyadAd, sGorevYeri, sBanka, sHesapNo, sUcretli };
// The persons of the period's month, every row ticked, in Per_Sira_No order.
void PersonelYukle(const Donem& donem, mvx::grid::Sheet& personel);

// The five expense-item texts; "MAAŞ", "EKDERS", "TERFİİ", "FARK", "DİĞER HARCAMALAR" for any that
// the file does not give.
QStringList GiderTerleriOku(const QString& programYolu);
// Writes them (quoted, CR LF). Throws IsHatasi naming the file.
void GiderTerleriYaz(const QString& programYolu, const QStringList& metinler);

// The other-expenses amount: the budget expense of the other-expenses voucher the institution
// keeps in DNO<n>.dat (DigerMasraflar::KayitliButceGideri); std::nullopt when there is no file.
std::optional<Para> DigerHarcamaTutari(const QString& programYolu, int kurumNo);

struct Secenekler {
  bool maas = true;     // Chk_Maas "Normal Maaş"
  bool ogi = false;     // chk_Ogi "Ö.G.İ."
  bool ekDers = false;  // chk_EkDers "Ek Ders Dahil"
  bool terfi = false;   // chk_Terfi "Terfi"
  bool kistel = false;  // Chk_Kıstel "Kıstel"
  bool diger = false;   // chk_Diger "Diğer Masraflar"
  bool fark = false;    // chk_Fark "Fark Dahil"
  QList<int> farkNolari;
  QString ekiBelgeAdedi = QStringLiteral("1");
  QString giderinTertibi = QStringLiteral("MAAŞ");
};

// One line of the list (also a row of the document grid vaSpread1).
struct Satir {
  QString verileEmriNo, ekiBelgeAdedi, giderinTertibi, alacakli, tutar;
  int tur = -1;  // the personnel kind; -1 for no kind (the total, the other expenses)
  bool operator==(const Satir&) const = default;
};

// The list of the ticked persons of `personel` (grouped by kind, in ascending order), with the
// total line.
QList<Satir> TeslimListesi(const Donem& donem, const mvx::grid::Sheet& personel, const Secenekler& s);

// The free document: the amounts of rows 1 to 19 summed into the total line, row 20.
void SerbestToplam(mvx::grid::Sheet& belge);

// The name of personnel kind `tur` as the list prints it (empty for -1 and unknown kinds).
QString PersonelTuruAdi(int tur);

class Act_Tahakkuk_Ev_Tes : public rpt::Report {
  Q_OBJECT
 public:
  // `satirlar` the document grid's rows; `saymanlikKurumNo` "Kurum Saymanlık No"; `teslimEden` the
  // paymaster; `tarih` the list's date as typed.
  Act_Tahakkuk_Ev_Tes(QList<Satir> satirlar, QString saymanlikKurumNo, QString teslimEden, QString tarih,
                      QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  QList<Satir> satirlar_;
  QString saymanlikKurumNo_, teslimEden_, tarih_;
  int sayac_ = 0;
  int numarali_ = 0;
  int yerlesen_ = 0;
};

// The paymaster's name of the period's month (Sb_Mutemet_Adi and Sb_Mutemet_Soyadi).
QString TeslimEden(const Donem& donem);
QString SaymanlikKurumNo(const Donem& donem);

}  // namespace TahakkukEvraki
