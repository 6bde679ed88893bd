#pragma once
// The bank list of the bank list form as a list of the pattern, without a window: the persons of
// the month (vaSpread1), the bank-list grid built by the one builder (BankaListesi::bilgiHazirla)
// for the ticked ones, and ArBankaListesi with the list's own approvals ("frmBankaListesi"). The
// bulk listings and the bulk-operations wizard drive it; the form builds the same grid from its
// controls and prints the same layout with the same print values (BankaListesiBaskisi::listeden).
//
//   Banka::BankaListesiMotoru m(donem, sadeMenu);      // the form's opening choices
//   m.secenekler().ozelKesinti = true;       // "Özel Kesinti Dahil"
//   m.baskiSecimi().maliye = true;           // titled "MALİYE LİSTESİ"
//   m.personelYukle();
//   auto rapor = m.calistir(ilerleme);       // nullptr when nobody is paid
//
// The layout reads the engine's grid: it lives no longer than the engine.

#include <QDate>
#include <QList>
#include <QString>

#include "bank/BankaListesi.h"
#include "bank/BankaListesiIslemleri.h"
#include "bank/BankaRaporu.h"
#include "common/Donem.h"
#include "common/ListeMotoru.h"

namespace Banka {

class BankaListesiMotoru : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmBankaListesi");

  // The choices the form opens with for the period (its first bank, "Normal Maaş"; with the plain
  // menu, `sadeMenu`, extra lessons instead) and today's date in the date box.
  BankaListesiMotoru(const Donem& donem, bool sadeMenu, const QDate& bugun = QDate::currentDate());
  ~BankaListesiMotoru() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  BankaListesi& liste() { return liste_; }
  const BankaListesi& liste() const { return liste_; }
  BankaListesiSecenekleri& secenekler() { return liste_.secenekler(); }
  BaskiSecimi& baskiSecimi() { return baskiSecimi_; }

  // The persons the last build left out and why (the form's warning), and the listed persons
  // without an account, a text each.
  QStringList uyarilar() const override;
  // What the last build found.
  const BilgiSonucu& sonuc() const { return sonuc_; }
  // What the layout prints for the last build (with the approvals it loaded).
  BankaListesiBaskisi baskisi() const;

 protected:
  // The persons of the month for the options, every one ticked (the form's selection grid).
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return liste_.bilgi().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  BankaListesi liste_;
  BaskiSecimi baskiSecimi_;
  BilgiSonucu sonuc_;
};

// The bank list's e-mail of the period, as the form prepares it with "Banka Dosyası (Banka
// Formatında)" and "E_Mail Gönder" over its opening choices: the list as a PDF and the bank's
// transfer file (Halk Bankası: its spreadsheet) in the branch's work folder under `geciciKlasor`,
// each a row addressed to the branch. Nothing is sent from here: the rows go to the mail sender.
struct BankaEpostasi {
  QString ret;                    // why nothing can be sent (the form's words); empty when ready
  QString bankaDosyasiReddi;      // the bank file refused (a text of DisketYazici.h): nothing sent
  QString uyari;                  // the persons left out, to be said before sending
                                  // (a person without an account stops the e-mail: `ret` names him)
  QList<EPostaAlicisi> alicilar;  // the list and the bank file, addressed to the branch
};
// `sadeMenu`: the plain menu is in use (the list then opens on extra lessons, as its form does).
BankaEpostasi BankaEpostasiHazirla(const Donem& donem, bool oncekiDonem, const QString& geciciKlasor, bool sadeMenu,
                                   const QDate& bugun = QDate::currentDate());
// The refusal of a month in which nobody is paid through the bank.
inline const QString kEpostaKisiYok = QStringLiteral("Bu ay bankaya ödenecek personel bulunamadı; e-posta gönderilmedi.");

}  // namespace Banka
