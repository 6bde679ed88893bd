#pragma once
// "Serbest Mektup Dizaynı": free letters. The editor with its field markers, the letters of the
// program folder, the preview merging the markers with a person's values, and the printing panel
// that prints the letter for the ticked persons (ar_serbest).

#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

#include <QVariantList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class serbest_rapor : public QWidget {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("serbest_rapor");

  explicit serbest_rapor(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~serbest_rapor() override;

  void CmbRaporAdi_Click(const QString& ad);
  void CmdYeni_Click();
  void CmdKaydet_Click();
  void cmdSil_Click();
  void CmdGoster_Click();
  void CmdYaz_Click();
  void LstField_Click(int sutun);
  void MnuField_Click(int sutun);
  void Cmd_Isaretli_Click();
  void Cmd_Isaretsiz_Click();
  void Command3_Click();  // "&Göster": the range
  void Command5_Click();  // "&Liste Al": print
  void Command1_Click();  // "Çı&kış (Esc)" of the panel
  void sirala(int secenek);
  // F10 in the person boxes: the three texts become the program's current person.
  void F10();  // 0 Adı Soyadı, 1 Saymanlık No, 2 Soyadı Adı, 3 Personel No, 4 Görev Yeri

  QTextEdit* rt1() const { return rt1_; }
  QComboBox* CmbRaporAdi() const { return CmbRaporAdi_; }
  mvx::grid::Sheet& vaSpread1() { return kisiler_; }
  bool onizlemede() const { return onizleme_; }
  bool panelAcik() const;
  // The persons the last "&Liste Al" printed, in order.
  const QList<qint64>& sonYazdirilanlar() const { return yazdirilanlar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void onizlemeyiKapat();
  void kisileriDoldur();
  void isaretEkle(int sutun, bool imlecte);

  EkranHaklari haklar_;
  QStringList sutunlar_;
  QVariantList onizlemeSatiri_;
  QByteArray tasarim_;  // the design saved before a preview (RTF)
  bool onizleme_ = false;
  QList<qint64> yazdirilanlar_;

  mvx::grid::Sheet kisiler_;
  QTextEdit* rt1_;
  QComboBox* CmbRaporAdi_;
  QListWidget* LstField_;
  QMenu* MnuEkle_;
  QPushButton *CmdGoster_, *CmdCik_;
  QLineEdit *w_ogr_numarasi_, *w_ogr_adi_, *w_ogr_soyadi_, *w_baslangic_, *w_bitis_;
  QGroupBox* FrameAna_;
  QWidget* editor_;
  QRadioButton* secenekler_[5];
  mvx::grid::GridView* vaSpread1_;
  mvx::ui::FormBehavior* davranis_;
};
