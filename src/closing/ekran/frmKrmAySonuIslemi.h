#pragma once
// "AY SONU İŞLEMİ": the month-end transfer of the ticked institutions from the working month into
// the next one (closing/AySonu.h). Offered for the months OCAK .. KASIM only; when everything was
// done it says which month was carried into which and for which institutions, else names what
// was not; then, when the working institution was carried, it offers to go to the new month.

#include "closing/ekran/KapanisFormu.h"

class QCheckBox;
class QLineEdit;

class frmKrmAySonuIslemi : public KapanisFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmAySonuIslemi");

  explicit frmKrmAySonuIslemi(const EkranIstegi& istek, QWidget* parent = nullptr);

 protected:
  QString engel() const override;
  QStringList uyariMetinleri(int secili) const override;
  QString doluSorusu(const QList<Kapanis::KurumSecimi>& kurumlar) const override;
  std::function<Kapanis::KapanisRaporu(const Donem&, const QList<Kapanis::KurumSecimi>&, mvx::liste::ListeIlerleme&)>
  calistirici() const override;
  QString tamamMesaji(const Kapanis::KapanisRaporu& rapor) const override;
  // When the working institution was carried: offers to work in the month just opened, changed
  // as the main window's month menu changes it (this screen, its work done, closes first).
  void tamamlandi(const Kapanis::KapanisRaporu& rapor) override;

 private:
  QLineEdit *txtAktifAy_, *txtSonrakiAy_;
  QCheckBox* CHK_EKDERS_;
};
