#pragma once
// "Süzgeç Tanımlama": the filter of the open design, chosen from the per-person fields of the
// catalogue and stored at once on "&Tamam".

#include <QDialog>
#include <QString>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace mvx::db {
class Database;
}

namespace Dizayn {

// Fills the tree with the catalogue rows whose key starts with `onEk` in key order: a row of a
// 3-character key is a root (tag 0, expanded), every other row goes under the row of its key less
// its last 4 characters (to the top level when that row is missing); node key "r" + txtKey, text
// txtAciklama, tag lngSahaNo (mvx::ui::CheckTree's roles).
void KatalogAgaciYukle(QTreeWidget* agac, const mvx::db::Database& db, const QString& onEk);

class frmSuzgec : public QDialog {
  Q_OBJECT
 public:
  explicit frmSuzgec(QWidget* parent = nullptr);

  void yukle();         // the form's Load
  void Ekle();          // "-->": the chosen node of the tree
  void Cikart();        // "<--": the chosen entry of the list
  void Tamam();         // "&Tamam"
  QTreeWidget* trvSahalar() const { return trvSahalar_; }
  QListWidget* lstSuzgec() const { return lstSuzgec_; }

 private:
  void ekle(QTreeWidgetItem* oge);
  void yatayKaydirmaAyarla();
  QTreeWidget* trvSahalar_;
  QListWidget* lstSuzgec_;
};

}  // namespace Dizayn
