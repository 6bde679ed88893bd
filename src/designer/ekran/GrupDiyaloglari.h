#pragma once
// The report-group dialogs: the group definition ("Rapor Grubu Tanımlama") keeps the tree of
// groups and stores it whole; the group assignment ("Rapor Grubu Atamaları") sets the group of
// every design in one grid.

#include <QDialog>
#include <QList>
#include <memory>

#include "designer/RaporGruplari.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid

namespace Dizayn {

// Fills the tree with the groups of the design database in txtKey order: node key "r" + txtKey,
// text txtAd, tag lngNo (mvx::ui::CheckTree's roles), top-level nodes expanded; a check tree's
// nodes come unticked.
void GrupAgaciYukle(QTreeWidget* agac, const mvx::db::Database& db);

// "Rapor Grubu Tanımlama": adds, renames and removes groups; "&Kaydet" stores the whole tree.
class frmSecenekler : public QDialog {
  Q_OBJECT
 public:
  explicit frmSecenekler(QWidget* parent = nullptr);

  void yukle();      // the form's Load
  void Ekle();       // "&Ekle": a new top-level group, its name edited at once
  void Degistir();   // "&Değiştir": the selected group's name edited
  void Cikart();     // "&Çıkart": the selected group removed with the groups below it
  void Kaydet();     // "&Kaydet"
  QTreeWidget* trvGrup() const { return trvGrup_; }

 private:
  QList<GrupDugumu> dugumler() const;
  void dugmeleriAyarla();
  QTreeWidget* trvGrup_;
  QPushButton* cmdDegistir_;
  QPushButton* cmdCikart_;
  qint32 sayac_ = 0;  // the number the last group given holds
};

// "Rapor Grubu Atamaları": every design with its group chosen from a list.
class frmGrup : public QDialog {
  Q_OBJECT
 public:
  explicit frmGrup(QWidget* parent = nullptr);
  ~frmGrup() override;

  int bytAnaMenuden = 0;

  void yukle();    // the form's Load
  void Kaydet();   // "&Kaydet"
  mvx::grid::GridView* vspDizaynlar() const { return tablo_; }

 private:
  QList<GrupSecenegi> gruplar_;
  mvx::grid::GridView* tablo_;
  std::unique_ptr<mvx::grid::Sheet> satirlar_;
};

}  // namespace Dizayn
