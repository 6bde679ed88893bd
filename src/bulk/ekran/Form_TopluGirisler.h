#pragma once
// "TOPLU BİLGİ İŞLEME": one item of the personnel record ("Hangi Bilgi") set to one value for the
// ticked persons over a range of months (bulk/TopluGirisler.h). Picking an item shows its input
// panel; "Aktar (F2)" is enabled once a value was chosen.

#include <QDialog>
#include <QHash>

#include "bulk/TopluGirisler.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeIlerlemeCercevesi;
class ListeSecimBaglayici;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
class NumberEdit;
class UpDownArrows;
}  // namespace mvx::ui

class Form_TopluGirisler : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_TopluGirisler");
  enum Sutun { sNo = 1, sAdSoyad, sUcretDurumu, sDogumTarihi, sYas, sSec };

  explicit Form_TopluGirisler(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Form_TopluGirisler() override;

  void PersonelListesiYukle();
  void OzelKesintiYukle();
  // The apply run; returns when it has ended (or was refused).
  void Cmd_Aktarma_Click();
  void AktarmaKontrol();

  QComboBox* bilgi() const { return Cmb_Bilgi_; }
  mvx::grid::Sheet& personel() { return personel_; }
  mvx::grid::Sheet& ozelKesintiler() { return ozel_; }
  mvx::grid::Sheet& digerKesintiler() { return diger_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  QPushButton* aktarDugmesi() const { return Cmd_Aktarma_; }
  QLineEdit* ayBaslangic() const { return txt_Ay_Baslangic_; }
  QLineEdit* ayBitis() const { return txt_Ay_Bitis_; }
  mvx::ui::NumberEdit* miktar() const { return Txt_Miktar_; }
  QComboBox* kutu(const QString& ad) const;
  QRadioButton* var() const { return optVar_; }
  QRadioButton* yok() const { return optYok_; }
  const TopluGirisler::Sonuc& sonSonuc() const { return sonuc_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void bilgiSecildi(int sira);
  TopluGirisler::Istek istek() const;

  EkranHaklari haklar_;
  mvx::grid::Sheet personel_, ozel_, diger_;
  QHash<qint32, QString> tcKimlikNolari_;  // the listed persons' identity numbers, by number
  mvx::liste::ListeSecimi secim_;
  mvx::grid::GridView *Sp_Personel_, *Sp_OzelKesintiler_, *Sp_DigerKesintiler_;
  mvx::liste::ListeSecimBaglayici* baglayici_;
  QComboBox *Cmb_Bilgi_, *CMB_BES_, *Cmb_Es_Durumu_, *Cmb_Sendika_, *Cmb_Islem_Kodu_, *Cmb_Ucretli_Per_;
  QRadioButton *optVar_, *optYok_;
  mvx::ui::NumberEdit* Txt_Miktar_;
  QLineEdit *txt_Ay_Baslangic_, *txt_Ay_Bitis_, *Txt_Personel_Baslangic_, *Txt_Personel_Bitis_;
  mvx::ui::UpDownArrows *okPersonelBaslangic_, *okPersonelBitis_;
  QCheckBox *CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, *CHK_45_YASINDAN_KUCUKLER_;
  QToolButton* CMD_ISARET_;
  QPushButton* Cmd_Aktarma_;
  QList<QWidget*> paneller_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  mvx::ui::FormBehavior* davranis_;
  bool hepsiIsaretli_ = false;
  TopluGirisler::Sonuc sonuc_;
};
