#pragma once
// The monthly payroll of one kind of contract staff (frmSozlesmeliMaasBordrosu, layout
// ArSozlesmeliMaasBordrosu): temporary 4/C staff under social security (kind 7), 657-4/B contract
// staff (10) and employment-agency temporary staff (11).
//
// The persons of the month of that kind (Personel_Yukle_Ucretli): leavers before the pay window
// are left out when the general parameters hide leavers (the personnel's one leavers rule, a
// difference period taking its calendar month). For each ticked person, in grid order, the lines
// of the pay kinds chosen are added up into one payroll line: the normal month ("M"), the partial
// month ("K"), every chosen difference period ("F", month index 12 + its number) and, for kind 7,
// the month's overtime. A result row whose deductions and gross earnings are both 0 or less was
// not calculated and gives nothing, unless "Hesabı Olmayanlar Çıksın" is ticked and the person has
// report days. A person with nothing to print takes no row number and no place on a page. The rows
// are read before the layout is made (one query per table and month index); what cannot be read
// is named in uyarilar().

#include <QHash>
#include <QStringList>

#include "common/Donem.h"
#include "common/OdenenOranlar.h"
#include "common/ListeMotoru.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/money/Para.h"

namespace SozlesmeliBordro {

inline const QString kFormAdi = QStringLiteral("frmSozlesmeliMaasBordrosu");

enum Tur { kGecici = 7, k4B = 10, kIskur = 11 };

// The form's caption before the month is added, and the document's title, of a kind.
QString FormBasligi(int tur);
QString BelgeBasligi(int tur);
// What the payroll's closing sentence calls the staff of the kind printed ("Kurumumuzda ... olarak
// çalışan"): "geçici personel", "657 sayılı Kanunun 4/B maddesine göre sözleşmeli personel",
// "İŞKUR aracılığıyla geçici personel".
QString CalisanTuru(int tur);

struct Secenekler {
  // "Normal Maaş Dahil", "Kıstel Maaş Dahil", "Fark Dahil" with the periods chosen in Cmb_Fark.
  Kesintiler::KaynakSecimi kaynak;
  bool fazlaMesai = false;       // Chk_FazlaMesai "Fazla Mesai Dahil" (kind 7 only)
  bool hesabiOlmayanlar = false; // chkHesabiOlmayanlarCiksin
  QString tarih;                 // TxtTarih " Bordro Tarihi"
  // The frame FRA_ISKUR ("İşkurlu Personeller" / "Toplum Yararına Çalışan Personeller") is built
  // but off: its switch is never turned on, so every person starts ticked.
  bool iskurCercevesi = false;
  bool toplumYararina = false;
};

// The title the layout prints: the kind's title, " (", the pay kinds ("Maaş+", "Kistel+", "Fark+",
// "Fazla Mesai+") without the last "+", ")".
QString Baslik(int tur, const Secenekler& s);

// The tick of a person under the frame FRA_ISKUR: with "Toplum Yararına Çalışan Personeller"
// those working for the community (Per_TYPC), else the others.
bool IskurIsareti(bool toplumYararina, bool typc);

// The header data of the month the layout prints, read before it is made.
struct UstBilgi {
  QString ayAdi, yil, kurumAdi;
  QString maasKatsayisi;     // "0,000000"
  QString kurumSskNo;        // Sb_SSK_Isyeri_Sicil_No
  QString gosterge1, gosterge2, gosterge3;  // the indicators, or the 4/B contract amount
  // The month's switch that works the premium totals out of the total base, and the rates the
  // printed rows were paid by (read from the rows with the lines: never the month's rates as they
  // stand). When the printed rows do not share one set of rates paid by, the switch is off, the
  // totals are the premiums paid and `primAciklamasi` says why under the payroll.
  bool sgkMatrahtanHesapla = false;
  Odenen::PrimOranlari oranlar;
  QString primAciklamasi;
  Para sozlesmeTutari4B, sozlesmeTavani;
  QString saymanlikKurumNo;  // Sb_Saymanlik_Kurum_No
  long yuvarlamaKatsayisi = 1;  // the engine's rounding coefficient of an opened month
  mvx::liste::OnayMetinleri onaylar;
};

// The columns of the print grid: one row per printed person.
enum Bilgi {
  bSira = 1, bTcKimlikNo, bSskNo, bVergiNo, bAdSoyad, bBrans, bOgrenim, bRaporGun, bSgkGun, bSozlesme,
  bCocuk06, bCocuk718, bCocuk06E, bCocuk718E, bCocukYardimi, bAileYardimi, bEkOdeme, bSendikaYardimi,
  bDevletEmekli, bDevletSaglik, bDevletKisaVade, bDevletIssizlik, bDilTazminati, bTahakkuk, bSskMatrahi,
  bDamgaMatrahi, bIlaveOdeme, bKisiEmekli, bKisiSaglik, bKisiIssizlik, bYillikMatrah, bYillikAsgIst,
  bAylikMatrah, bGelirVergisi, bAsgariVergi, bAsgariDamga, bIlksan, bIndirimler, bDamgaVergisi, bLojman,
  bIcra, bNafaka, bDisiplin, bSendikaAidati, bBes, bKesintiToplami, bNet, bGrup, bSutunSayisi = bGrup
};

class SozlesmeliMaasListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar {
    sNo = 1, sAdSoyad, sIsaret, sGorev, sGrup, sNoSayi, sKartNo, sSoyadAd, sGorevYeri, sOgrenim, sRaporGun,
    sTcKimlikNo, sVergiNo, sSskNo, s15, sCocuk06, sCocuk718, sCocuk06E, sCocuk718E
  };

  SozlesmeliMaasListesi(const Donem& donem, int tur);
  ~SozlesmeliMaasListesi() override;

  int tur() const { return tur_; }
  const Donem& donem() const { return donem_; }
  Secenekler& secenekler() { return secenekler_; }
  const Secenekler& secenekler() const { return secenekler_; }

  // Personel_Yukle_Ucretli: the persons of the kind in the period's month. Database errors throw
  // IsHatasi ("General:Personel_Yukle_Ucretli").
  void personelYukle() override;

  QString denetle() const override;
  QStringList uyarilar() const override { return uyarilar_; }
  const UstBilgi& ustBilgi() const { return ust_; }

 protected:
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  int tur_;
  Secenekler secenekler_;
  UstBilgi ust_;
  QStringList uyarilar_;
};

// Reads the header data of the period's month; a database error throws IsHatasi of `rutin`.
UstBilgi UstBilgileriOku(const Donem& donem, const mvx::liste::OnayMetinleri& onaylar, const QString& rutin);

}  // namespace SozlesmeliBordro
