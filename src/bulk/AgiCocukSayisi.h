#pragma once
// "Asgari Geçim indiriminden Yararlanacak Çocuk Sayısı ve Eş Durumu Formu" (frmasgarigecimcocuksayisi)
// without a window: the persons of the month with the child count of the minimum living allowance
// (Per_CocukSayisi_18_Ustu, written by the child-count transfer) and the spouse status, all of
// them or only those who received the allowance in the ticked kinds of pay; the printed list
// arasgarigecimcocuksayisi; the unit codes kept in BILGILER.INI of the program folder.

#include <QList>
#include <QString>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "platform/report/Report.h"

namespace AgiCocukSayisi {

inline const QString kListeAdi = QStringLiteral("frmasgarigecimcocuksayisi");
inline const QString kBaslik =
    QStringLiteral("ASGARİ GEÇİM İNDİRİMİNDEN YARARLANACAK ÇOCUK SAYISI VE EŞ DURUMU LİSTESİ");

// "1-Eşi çalışmıyor" .. "4-Eşi emekli, Serbest Meslek Vb." for 1..4; empty otherwise.
QString EsDurumuMetni(int esDurumu);

struct Secenekler {
  bool agiHesaplananlar = false;  // OPT_PERSONEL (1)
  bool maas = false, kistel = false, fark = false, ekders = false;
  QList<int> farkNolari;          // the selected difference periods (1..10)
  int ekdersAyi = 0;              // the extra lessons' month index (the month, 98 or 99)
};

// The unit codes of the list's header: BILGILER.INI, five lines in this order.
struct BirimBilgileri {
  QString muhasebeBirimKodu, muhasebeBirimAdi, birimKodu, birimAdi, kurumKodu;
  bool operator==(const BirimBilgileri&) const = default;
};
QString BilgilerDosyasi(const QString& programYolu);
// OnayGetir: reads the file (UTF-8 or Windows-1254; missing lines empty); a missing file is first
// written from `ilk`. OnayYaz: replaces the file atomically (UTF-8, CR LF). Both throw IsHatasi
// naming the file when it cannot be written.
BirimBilgileri OnayGetir(const QString& programYolu, const BirimBilgileri& ilk = {});
void OnayYaz(const QString& programYolu, const BirimBilgileri& b);

class CocukSayisiListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar {
    sNo = 1, sAdSoyad, sGorev, sDereceKademe, sMatrah, sIsaret, sPerNo, sTcKimlikNo, sSoyadAd, sGorevYeri, sCocukSayisi,
    sEsDurumu
  };

  explicit CocukSayisiListesi(const Donem& donem);
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  BirimBilgileri& birim() { return birim_; }
  const BirimBilgileri& birim() const { return birim_; }
  // Whether the person received the allowance in the ticked kinds of pay (stops at the first hit).
  bool AgiAldi(qint32 kisi) const;

 protected:
  // The persons of the month with a name, by the options.
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  BirimBilgileri birim_;
};

// The printed list over the selection grid (ticked rows, grid order), 45 persons a page.
std::unique_ptr<rpt::Report> arasgarigecimcocuksayisi(const mvx::grid::Sheet& vaSpread1, const BirimBilgileri& birim,
                                                    const QString& kurumAdi, const mvx::liste::OnayMetinleri& onaylar);

}  // namespace AgiCocukSayisi
