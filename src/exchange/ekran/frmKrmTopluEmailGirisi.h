#pragma once
// The address list: in one grid for all institutions or all bank branches, the e-mail addresses
// the mail senders send to, or the institutions' MEB school codes (bytIslemTipi 0, 1, 2). Only
// the value column can be edited. "Ka&yıt" writes every row in one unit of work (a failure is
// shown and nothing is written; the form stays open) and tells the forms that opened it, which
// read their lists again.

#include <QDialog>

#include "exchange/EpostaAdresleri.h"
#include "shell/Haklar.h"

class QGroupBox;
class QPushButton;
namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class FormBehavior;
}

class frmKrmTopluEmailGirisi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmTopluEmailGirisi");

  frmKrmTopluEmailGirisi(int bytIslemTipi, const EkranHaklari& haklar, QWidget* sahip = nullptr);
  ~frmKrmTopluEmailGirisi() override;

  int bytIslemTipi() const { return int(tur_); }
  void KurumYukle();
  void BankaYukle();
  // "Ka&yıt": false when nothing was written (no write right, or the database refused).
  bool Yazdir_Click();

  mvx::grid::Sheet& vspKurumlar() const;
  mvx::grid::GridView* grid() const { return vspKurumlar_; }
  QPushButton* Yazdir = nullptr;
  QPushButton* Cmd_Cikis = nullptr;

 signals:
  // The addresses were written: lists of them are read again.
  void Kaydedildi();

 protected:
  void changeEvent(QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;

 private:
  void yukle(const QList<Eposta::AdresSatiri>& satirlar);
  Eposta::AdresListesi yuklenen_;  // the list as read: the save writes what changed against it

  Eposta::AdresTuru tur_;
  EkranHaklari haklar_;
  QGroupBox* fraAdresler_ = nullptr;
  mvx::grid::GridView* vspKurumlar_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
