#pragma once
// The payment order "ÖDEME EMRİ BELGESİ" of a cash voucher: the document head (institution, unit,
// accounting unit, budget year, journal, payee and bank, the reason of the document), one ruled
// line per print line under the column heads, and the foot (totals, the accrual and the amount to
// pay in words, the four signatories, the examining officers, the document the payment rests on
// and the attachments). A4 portrait; the page settings saved for the layout apply at each run.
//
//   actGenelNakitFisi rapor(NakitFisi::BaskiHazirla(donem, bilgiler, false, "TL", "Krş"));
//   rapor.run();

#include "platform/report/Report.h"
#include "vouchers/NakitFisiYazdirma.h"

class actGenelNakitFisi : public rpt::Report {
  Q_OBJECT
 public:
  static inline const QString kAktarmaAdi = QStringLiteral("NUVEX Genel Nakit Fişi");

  explicit actGenelNakitFisi(NakitFisi::NakitFisiBaskisi baski, QObject* parent = nullptr);

  const NakitFisi::NakitFisiBaskisi& baski() const { return baski_; }

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  void basligiDoldur();
  void sonuDoldur();

  NakitFisi::NakitFisiBaskisi baski_;
  int satir_ = 0;
  bool agiSatiriKaldirildi_ = false;  // the lines under the allowance's line moved up (once)
};
