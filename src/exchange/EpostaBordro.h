#pragma once
// The payroll mailer's run: for each ticked institution the month's payroll, the extra-lesson
// payroll, the union dues lists and the personal payslips gathered into one PDF, and a mail row
// per institution with a file and an address.

#include "common/ListeKurumDongusu.h"
#include "exchange/EpostaSendika.h"

namespace Eposta {

// An institution as the grid listed it, with the address its payroll goes to: the run opens its
// payroll database only while it is still at its number and the file is its own (the loop over
// institutions checks both), so the address never receives another institution's payroll.
struct KurumPostasi {
  int no = 0;
  QString ad;
  QString adres;   // OkulEmailAdresi as the grid holds it
  QString kimlik;  // its identity as listed (empty: known by its name as listed)
};

struct BordroPostaSecenekleri {
  bool maas = true;       // "Normal Maaş Dahil"
  bool kistel = false;    // "Kıstel Maaş Dahil"
  bool terfi = false;     // "Terfi Dahil"
  bool fark = false;      // "Fark Dahil"
  QList<int> farkNolari;  // the chosen difference periods
  bool ekDers = false;    // "Ek Ders Dahil"
};

inline const QString kBordroListeAdi = QStringLiteral("frmKrmBordroEmail");
inline const QString kBordroKonusu = QStringLiteral("Maaş Bordrosu");

// The institution's file in `klasor`: "Bordro<number>.PDF".
QString bordroDosyasi(const QString& klasor, int kurumNo);

// The run. The folder is the mailer's own: its payroll files of an earlier run are deleted first,
// nothing else. An institution gets a file only when its payroll, extra-lesson payroll or payslips
// have a page (union dues alone make none); one without an address gets its file but no row; both
// are named. The institution bar counts the institutions finished ("5/0" first). A stop deletes the
// files of the run. Each institution's period is made from the chosen period `secili`.
PostaHazirligi KurumBordrolariniHazirla(const Donem& secili, const QList<KurumPostasi>& kurumlar, const BordroPostaSecenekleri& secenekler,
                                        const QString& klasor, mvx::liste::ListeIlerleme& ilerleme,
                                        const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                            &mvx::liste::KurumDongusu::kurumDonemi);

}  // namespace Eposta
