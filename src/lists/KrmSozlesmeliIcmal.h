#pragma once
// The contract-staff payroll over chosen institutions (frmKrmMaasBordrosuSozlesmeliIcmal, layouts
// ArKrmMaasBordrosuSozlesmeliiDetay and ArKrmMaasBordrosuSozlesmeliiIcmal), without a window.
//
// For each ticked institution in grid order, its payroll database of the working year opened
// read-only under a connection of its own, the chosen pay kinds of one kind of contract staff are
// added up into the hidden list grid vspBilgi: one line per institution ("Kurum İcmal": exact sums
// in the database, the person count of the first pay kind that gave something) or one line per
// person of the active month ("Personel Detaylı", persons by number). A pay kind whose deductions
// and gross are both 0 or less adds nothing; lines without gross are dropped. An institution
// without a payroll database of the working year gives no line and is named after the run with
// those that failed; a cancel shows nothing; the chosen institution is in force again at the end.
//
// vspBilgi columns: 1 institution number, 2 name, 3 report days, 4 SGK days, 5 contract amount,
// 6 additional payment, 7 union aid, 8 family and 9 child allowance, 10-12 the state's old-age,
// health and short-term premiums, 13-14 the person's old-age and health premiums, 15-16 the state's
// and the person's unemployment premiums, 17 language allowance, 18 gross, 19 social-security base,
// 20 stamp-duty base, 22 monthly income-tax base, 23 minimum living allowance, 24 tax reliefs,
// 25 income tax, 26 stamp duty, 27 garnishment, 28 alimony, 29 disciplinary penalty, 30 private
// pension, 31 teachers' fund, 32 union dues, 33 housing, 34 deductions, 35 net, 36 person count
// (institution lines), 38 person number, 39 identity number, 40 name (person lines), 41 page group.

#include <QStringList>
#include <memory>

#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeSecimi.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/grid/Sheet.h"

namespace SozlesmeliIcmal {

inline const QString kFormAdi = QStringLiteral("frmKrmMaasBordrosuSozlesmeliIcmal");

enum Bilgi {
  bKurumNo = 1, bKurumAdi, bRaporGun, bSgkGun, bSozlesme, bEkOdeme, bSendikaYardimi, bAileYardimi, bCocukYardimi,
  bDevletYaslilik, bDevletSaglik, bDevletKisaVade, bKisiYaslilik, bKisiSaglik, bDevletIssizlik, bKisiIssizlik,
  bDilTazminati, bTahakkuk, bEmekliMatrah, bDamgaMatrahi, b21, bAylikMatrah, bOgi, bVergiIndirimi, bGelirVergisi,
  bDamgaVergisi, bIcra, bNafaka, bDisiplin, bBes, bIlksan, bSendikaAidati, bLojman, bKesintiToplami, bNet,
  bPersonelSayisi, b37, bPerNo, bTcKimlikNo, bAdSoyad, bGrup
};

struct Secenekler {
  bool kurumIcmal = false;         // OPT_LISTE_TURU: 0 "Kurum İcmal", 1 "Personel Detaylı" (chosen)
  int tur = 11;                    // optUcretli: 7, 10 or 11 (chosen)
  Kesintiler::KaynakSecimi kaynak; // Chk_Maas (ticked), Chk_Kıstel, chk_Fark with Cmb_Fark
  QString tarih;                   // TxtTarih " Bordro Tarihi"
};

// BaslikOlustur: the kind's title, the pay kinds (" Maaş +", " Kistel +", " Fark +") without the
// last "+", and ")".
QString BaslikOlustur(const Secenekler& s);

// A period of an institution for the run: its payroll database of the working year opened
// read-only under the loop's connection (no data check, never created); std::nullopt when it has
// none.
std::optional<Donem> SaltOkunurKurumDonemi(const Donem& secili, const mvx::liste::KurumDongusu::Kurum& kurum);

// KurumToplamlariniTopla of all pay kinds: the institution's line (one row added to `bilgi`).
void KurumIcmalSatiriEkle(const Donem& donem, const Secenekler& s, mvx::grid::Sheet& bilgi);
// PersonelSatirlariEkle: the person lines of the institution.
void PersonelSatirlariEkle(const Donem& donem, const Secenekler& s, mvx::grid::Sheet& bilgi,
                           mvx::liste::ListeIlerleme& ilerleme);
// SifirSatirlariSil: lines without gross (column 18 reads 0) are dropped.
void SifirSatirlariSil(mvx::grid::Sheet& bilgi);

class KrmSozlesmeliListe {
 public:
  KrmSozlesmeliListe();

  IcraListeleri::KurumSecimi& kurumSecimi() { return kurumlar_; }
  Secenekler& secenekler() { return secenekler_; }
  // The lines of the last run (the layout shown keeps them, whatever runs after it).
  const mvx::grid::Sheet& bilgi() const { return *bilgi_; }

  QString denetle() const;
  // The run: the lines of every ticked institution, then the layout chosen.
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  IcraListeleri::KrmSonuc Yazdir(const Donem& secili, mvx::liste::ListeIlerleme& ilerleme,
                                 const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &SaltOkunurKurumDonemi);

 private:
  IcraListeleri::KurumSecimi kurumlar_;
  Secenekler secenekler_;
  std::shared_ptr<mvx::grid::Sheet> bilgi_;
  mvx::liste::OnayMetinleri onaylar_;
};

}  // namespace SozlesmeliIcmal
