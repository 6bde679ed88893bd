#pragma once
// "TOPLU GÖREV TANIMLARI DEĞİŞİKLİĞİ" / "TOPLU SENDİKA TANIMLARI DEĞİŞİKLİĞİ": a duty title or a union
// name replaced by a new text in the ticked institutions and the shared definitions
// (bulk/TopluBilgiDegistirme.h). The menu sets IslemKodu ("Görev" or "Sendika").

#include <QDialog>

#include "bulk/TopluBilgiDegistirme.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
}

class frmTopluBilgiDegistirme : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmTopluBilgiDegistirme");

  // nullptr (after telling the user) when the request's IslemKodu is neither "Görev" nor "Sendika".
  static QWidget* Ac(const EkranIstegi& istek);
  frmTopluBilgiDegistirme(const EkranIstegi& istek, TopluBilgiDegistirme::Islem islem, QWidget* parent = nullptr);
  ~frmTopluBilgiDegistirme() override;

  void KurumYukle();
  void ComboYukle();
  // "İşlemi Başlat".
  void cmdIslem_Click();

  QComboBox* eski() const { return cmbEski_; }
  QLineEdit* yeni() const { return txtYeni_; }
  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  mvx::liste::KurumSecimCercevesi* kurumCercevesi() const { return kurum_; }
  const TopluBilgiDegistirme::Sonuc& sonSonuc() const { return sonuc_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  EkranHaklari haklar_;
  TopluBilgiDegistirme::Islem islem_;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  QComboBox* cmbEski_;
  QLineEdit* txtYeni_;
  QPushButton* cmdIslem_;
  mvx::ui::FormBehavior* davranis_;
  TopluBilgiDegistirme::Sonuc sonuc_;
};
