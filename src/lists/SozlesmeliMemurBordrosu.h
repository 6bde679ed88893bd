#pragma once
// The monthly payroll of contracted civil servants (frmSozlesmeliMemurMaasBordrosu, layout
// ArSozlesmeliMemurMaasBordrosu): persons whose kind is 4 or 8, every one ticked. The form numbers
// the ticked rows in groups of 26 (column 5) and the layout starts a page at each group, so a
// ticked person with nothing to print keeps a place in its group. The normal and partial months
// give the row number; a person paid only by difference periods is printed without a number and is
// not counted in the closing sentence. A result row whose deductions and gross are both 0 or less
// gives nothing. The approvals of the list stay keyed "frmSozlesmeliMmemurMaasBordrosu", as the
// stored settings have them.

#include <QStringList>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/money/Para.h"

namespace SozlesmeliMemur {

inline const QString kFormAdi = QStringLiteral("frmSozlesmeliMemurMaasBordrosu");
inline const QString kOnayAdi = QStringLiteral("frmSozlesmeliMmemurMaasBordrosu");

struct Secenekler {
  Kesintiler::KaynakSecimi kaynak;  // "Normal Maaş Dahil" (ticked), "Kıstel Maaş Dahil", "Fark Dahil"
  QString tarih;                    // TxtTarih " Bordro Tarihi"
};

// The title's pay kinds: " Maaş +", " Kistel +", " Fark +" as ticked (the layout drops the last "+").
QString Baslik(const Secenekler& s);
// The education class of the grid: "İlkÖğrenim", "Lise" or "Y.Öğrenim".
QString OgrenimSinifi(const QString& ogrenim);

// The header data of the month.
struct UstBilgi {
  QString ayAdi, yil, kurumAdi;
  QString maasKatsayisi, saymanlikKurumNo, sozlesmeTavani;
  QString tazminatBasligi = QStringLiteral("Tazminat Tutarı");
  int tazminatNo = 1;  // the allowance column printed: 6 and above one column, else 3..10 summed
  mvx::liste::OnayMetinleri onaylar;
};

enum Bilgi {
  bSira = 1, bTcKimlikNo, bVergiNo, bAdSoyad, bGorev, bMedeniHal, bDereceKademe, bKidemYili, bSozlesme, bEkTutar,
  bAileCocuk, bTazminat, bDevletEmekli, bDevletSaglik, bKisaVade, bGirisArtisi, bEkOdeme, bSendikaYardimi, bBrut,
  bYillikMatrah, bYillikAsgIst, bAylikMatrah, bAsgariGecim, bGelirVergisi, bDamgaVergisi, bGvIstisna, bDvIstisna,
  bKisiEmekli, bKisiSaglik, bGirisArtisiKesinti, bLojman, bSendikaAidati, bKefalet, bIcra, bBes, bDiger,
  bKesintiToplami, bNet, bGrup, bSutunSayisi = bGrup
};

class SozlesmeliMemurListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar {
    sNo = 1, sAdSoyad, sIsaret, sGorev, sGrup, sNoSayi, sVergiNo, sSoyadAd, sGorevYeri, sOgrenim, sRaporGun,
    sTcKimlikNo, sVergiNo2, sSskNo, s15, sDereceKademe, sMedeniHal, sKidemYili
  };

  explicit SozlesmeliMemurListesi(const Donem& donem);
  ~SozlesmeliMemurListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  QString denetle() const override;
  QStringList uyarilar() const override { return uyarilar_; }
  // The persons counted in the closing sentence.
  int sayilan() const { return sayilan_; }

 protected:
  // Personel_Yukle_Ucretli: the persons of kinds 4 and 8 of the month, ticked. Database errors
  // throw IsHatasi ("General:Personel_Yukle_Ucretli").
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  UstBilgi ust_;
  QStringList uyarilar_;
  int sayilan_ = 0;
};

// Reads the header data of the period's month; a database error throws IsHatasi of `rutin`.
UstBilgi UstBilgileriOku(const Donem& donem, const mvx::liste::OnayMetinleri& onaylar, const QString& rutin);

}  // namespace SozlesmeliMemur
