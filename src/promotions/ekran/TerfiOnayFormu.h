#pragma once
// The forms of the promotion approval documents (TerfiOnayListesi.h), one class for the three:
//   Form_Terfi_Onay_Listesi      "TERFİ İŞLEMLERİ / KADEME TERFİSİ GELENLER LİSTESİ"
//   frmKademeOnayFormuTekKisi    "KADEME ONAY FORMU (HER SAYFADA BİR KİŞİ ÇIKAR)"
//   frmDereceYukselmeOnayFormu   "DERECE YÜKSELME ONAY FORMU"
// The header boxes come from the month's constants and may be edited until printing; the grid
// SprPersonnel lists the due persons ticked (on the step form the file number is typed into its
// column 4). "&Liste Al" (F7) prints the ticked persons, or says that the month has no promotion
// due when the grid is empty; "Tümü İşaretli" / "Tümü İşaretsiz", a click on a tick and the space
// bar turn the ticks; Esc closes.

#include <QDialog>
#include <functional>

#include "promotions/TerfiOnayListesi.h"
#include "shell/Haklar.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
namespace rpt {
class Report;
}

class TerfiOnayFormu : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kTerfiYok = QStringLiteral("Bu Aya Ait Terfi Yok,Terfi İşlemlerinden Terfi Yaptırınız.");
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;

  static QString baslik(Terfi::OnayBelgesi belge);

  TerfiOnayFormu(Terfi::OnayBelgesi belge, const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~TerfiOnayFormu() override;

  Terfi::TerfiOnayListesi& liste() { return liste_; }
  mvx::grid::GridView* izgara() const { return SprPersonnel_; }
  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);

  QLineEdit *Txt_Ili = nullptr, *Txt_Ilcesi = nullptr, *TxtMudur = nullptr, *txtItaAmiriUnvani = nullptr;
  QLabel* mudurEtiketi = nullptr;  // Label1(2): on the list, the authority's title the printout carries

 public slots:
  // "&Liste Al".
  void CmdPrint_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Terfi::TerfiOnayListesi liste_;
  mvx::grid::GridView* SprPersonnel_;
  QPushButton* cmdOnay_;
  mvx::ui::FormBehavior* davranis_;
  std::function<void(QWidget*)> onaySecimi_;
  Onizleyici onizleyici_;
};
