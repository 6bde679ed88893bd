#pragma once
// "EK DERS ÖZEL AKTARIM": a repair tool that sets up the extra-lesson tables again and converts the
// older extra-lesson data in the working year's payroll database of each ticked institution
// (months that already hold extra-lesson data are kept). The panel "UYARI" is the one
// confirmation; "AKTAR" needs the write right. Each institution is reached through a connection
// of its own: the working institution never switches. The closing note reports each ticked
// institution: transferred, failed, or without a database of the year.

#include <QDialog>
#include <memory>

#include "common/ListeSecimi.h"
#include "shell/EkranKaydi.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class FormBehavior;
}

class frm_EkdersOzelAktarim : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frm_EkdersOzelAktarim");
  static constexpr int kOkulNo = 1, kOkulAdi = 2, kSec = 3;

  explicit frm_EkdersOzelAktarim(const EkranIstegi& istek);
  ~frm_EkdersOzelAktarim() override;

  mvx::grid::GridView* kurumIzgarasi() const { return vspKurumlar; }

 public slots:
  void Cmd_Hesap_Click();
  void Cmd_AyAktar_Click();
  void Command2_Click();

 private:
  void KurumlariListele();
  void AktarimiYap();

  EkranIstegi istek_;
  mvx::ui::FormBehavior* davranis_;
  std::unique_ptr<mvx::grid::Sheet> kurumlar_;
  std::unique_ptr<mvx::liste::ListeSecimi> secim_;
  mvx::grid::GridView* vspKurumlar;
  QGroupBox* fraUyari;
  QLabel *lblUyari1, *lblUyari2, *LBL_KURUM;
  QPushButton *Cmd_Isaretli, *Cmd_Isaretsiz, *Cmd_Hesap, *Cmd_AyAktar, *Command2, *Cmd_Cikis;
};
