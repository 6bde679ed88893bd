#pragma once
// "Dizayna Saha Ekle": the catalogue window. One tree holds everything that can be placed on a
// design as a data element (an empty text, the catalogue's fields, the formulas and the screen
// inputs); an entry is dragged onto a section of the design window as a private MIME payload.
// Closing the window only hides it.

#include <QString>
#include <QWidget>
#include <optional>

#include "designer/TuvalSecimi.h"

class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;

namespace Dizayn {

class DizaynDeposu;

inline const QString kSahaMimeTuru = QStringLiteral("application/x-mavrolix-dizayn-saha");
// The payload of a drag, and back; nullopt for data of another kind.
QMimeData* SahaVerisi(const EklenecekSaha& saha);
std::optional<EklenecekSaha> SahaVerisiOku(const QMimeData* veri);

class frmSahaEkle : public QWidget {
  Q_OBJECT
 public:
  explicit frmSahaEkle(DizaynDeposu& depo, QWidget* parent = nullptr);

  // Rebuilds the whole tree from the catalogue and the store's formulas and screen inputs.
  void TreeYukle();
  // Empties the tree (a closed design).
  void Temizle();
  // The element a node places; nullopt for a node that cannot be picked (tag below 1).
  static std::optional<EklenecekSaha> Secim(const QTreeWidgetItem* dugum);
  QTreeWidget* trvSahalar() const { return trvSahalar_; }

 protected:
  void closeEvent(QCloseEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  DizaynDeposu& depo_;
  QTreeWidget* trvSahalar_;
  QTreeWidgetItem* nodSecim_ = nullptr;
  bool blnDraging_ = false;
};

}  // namespace Dizayn
