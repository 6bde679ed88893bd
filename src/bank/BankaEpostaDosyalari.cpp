#include "bank/BankaEpostaDosyalari.h"

#include <QDate>

#include "bank/ArBankaListesi.h"
#include "bank/ArBankaOzelListeleri.h"
#include "bank/BankaListesi.h"
#include "bank/DisketOnBilgileri.h"
#include "bank/DisketYazici.h"
#include "common/Hata.h"
#include "platform/io/FileSystem.h"
#include "platform/report/Export.h"
#include "reporting/ArDigerListelerBos.h"

namespace Banka {

EpostaDosyaSonucu EpostaDosyalariniYaz(const Donem& donem, const BankaListesi& liste, const BankaListesiBaskisi& baski,
                                       const EpostaDosyaSecimi& secim, BankaDosyaYollari& yollar,
                                       const QString& geciciKlasor) {
  EpostaDosyaSonucu sonuc;
  if (secim.liste || secim.icmal) {
    QString hata;
    // Halk Bankası takes its list as a spreadsheet.
    if (HalkMi(liste.banka())) {
      ArBankaListesiHalkBankasi halk(liste.bilgi(), baski);
      halk.run();
      mvx::io::forceDeleteFile(yollar.halkExcel);
      if (!rpt::exportSpreadsheet(halk.document(), yollar.halkExcel, &hata)) {
        sonuc.hata = hata;
        return sonuc;
      }
    }
    ArDigerListelerBos toplu(baski.listeBasligi());
    if (secim.liste) {
      ArBankaListesi rapor(liste.bilgi(), baski);
      rapor.run();
      toplu.document().appendDocument(rapor.document());
    }
    if (secim.icmal) {
      ArBankaKurumIcmali rapor(liste.kurumBilgi(), baski);
      rapor.run();
      toplu.document().appendDocument(rapor.document());
    }
    toplu.document().commit();
    if (!rpt::exportPdf(toplu.document(), yollar.pdf, &hata)) {
      sonuc.hata = hata;
      return sonuc;
    }
  }
  if (secim.bankaDosyasi && !HalkMi(liste.banka())) {
    // The work file alone, with the layout's proposed values.
    try {
      const std::optional<DisketDeseni> desen = DisketDeseniOku(donem.SabitDb, liste.banka().bankaKodu);
      if (!desen) {
        sonuc.bankaDosyasiReddi = kDesenYok;
        return sonuc;
      }
      const OnBilgiBaglami b{liste.banka(), donem.Ay, donem.CalismaYili, donem.KurumAdi, secim.odemeTuru,
                             QDate::currentDate()};
      const DisketIstegi istek{desen, OnerilenDegerler(*desen, b), DisketKisileri(liste.bilgi()), liste.banka(),
                               donem.Ay, donem.KurumAdi, secim.bordroNo};
      const std::optional<DisketSonucu> yazilan = DisketHazirla(istek, geciciKlasor, donem.KurumNo);
      if (yazilan) yollar.bankaDosyasi = yazilan->dosya;
    } catch (const IsHatasi& e) {
      sonuc.bankaDosyasiReddi = e.mesaj();
      return sonuc;
    }
  }
  sonuc.alicilar = epostaAlicilari(liste.banka(), yollar);
  return sonuc;
}

}  // namespace Banka
