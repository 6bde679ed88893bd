/*
 * Fills the tree of placeable elements and turns a mouse drag on one of its nodes into a MIME
 * payload. TreeYukle() gives every node a text key under Qt::UserRole and a number tag under
 * kEtiketRolu; Secim() rebuilds an EklenecekSaha from these two, the node's text and its parent's
 * text. A left press remembers the node, the next move packs it with SahaVerisi() and starts the
 * drag, and SahaVerisiOku() unpacks the fields on the receiving side.
 */
#include "designer/ekran/frmSahaEkle.h"

#include <QCloseEvent>
#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "designer/DizaynDeposu.h"
#include "designer/OrtakRutinler.h"

namespace Dizayn {

namespace {

constexpr int kEtiketRolu = Qt::UserRole + 1;

QTreeWidgetItem* dugumEkle(QTreeWidget* agac, QTreeWidgetItem* ust, const QString& anahtar, const QString& metin, qint32 etiket) {
  auto* d = ust ? new QTreeWidgetItem(ust) : new QTreeWidgetItem(agac);
  d->setText(0, metin);
  d->setData(0, Qt::UserRole, anahtar);
  d->setData(0, kEtiketRolu, etiket);
  return d;
}

}  // namespace

// Writes type, number, text and tooltip in the order SahaVerisiOku() reads them, so both must
// change together. The returned object has no parent: the caller owns it until something such as
// QDrag::setMimeData() takes it.
QMimeData* SahaVerisi(const EklenecekSaha& saha) {
  QByteArray bayt;
  QDataStream s(&bayt, QIODevice::WriteOnly);
  s << qint32(saha.bytEklenecekSahaTip) << saha.lngEklenecekSaha << saha.txtEklenecekSaha << saha.txtEklenecekToolTipText;
  auto* veri = new QMimeData;
  veri->setData(kSahaMimeTuru, bayt);
  return veri;
}

std::optional<EklenecekSaha> SahaVerisiOku(const QMimeData* veri) {
  if (!veri || !veri->hasFormat(kSahaMimeTuru)) return std::nullopt;
  QDataStream s(veri->data(kSahaMimeTuru));
  EklenecekSaha saha;
  qint32 tip = 0;
  s >> tip >> saha.lngEklenecekSaha >> saha.txtEklenecekSaha >> saha.txtEklenecekToolTipText;
  // Data that ends too early sets the stream's status, so a half-filled element is not returned.
  if (s.status() != QDataStream::Ok) return std::nullopt;
  saha.bytEklenecekSahaTip = tip;
  return saha;
}

frmSahaEkle::frmSahaEkle(DizaynDeposu& depo, QWidget* parent) : QWidget(parent, Qt::Tool), depo_(depo) {
  setObjectName(QStringLiteral("frmSahaEkle"));
  setWindowTitle(QStringLiteral("Dizayna Saha Ekle"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // 4545 twips high; 4500 wide (3660 would cut the caption in the program's font).
  resize(4500 / 15, 4545 / 15);
  auto* ana = new QVBoxLayout(this);
  ana->setContentsMargins(0, 0, 0, 0);
  trvSahalar_ = new QTreeWidget(this);
  trvSahalar_->setObjectName(QStringLiteral("trvSahalar"));
  trvSahalar_->setHeaderHidden(true);
  trvSahalar_->setRootIsDecorated(false);  // lines between nodes only
  trvSahalar_->viewport()->installEventFilter(this);
  ana->addWidget(trvSahalar_);
}

void frmSahaEkle::Temizle() {
  // clear() deletes the items, so the remembered node is dropped as well; a later mouse move would
  // otherwise read a deleted one.
  nodSecim_ = nullptr;
  blnDraging_ = false;
  trvSahalar_->clear();
}

void frmSahaEkle::TreeYukle() {
  Temizle();
  dugumEkle(trvSahalar_, nullptr, QStringLiteral("m"), QStringLiteral("Boş Metin"), 1);
  QHash<QString, QTreeWidgetItem*> ogeler;
  for (const KatalogKaydi& k : depo_.katalogSahalari()) {
    // A key of three characters is a group and gets tag 0, which Secim() refuses. A parent is
    // found only if its row came earlier in the list, because ogeler fills as the loop runs.
    const bool grup = k.txtKey.size() == 3;
    // A row whose parent is missing goes to the top level.
    QTreeWidgetItem* ust = grup ? nullptr : ogeler.value(KatalogUstAnahtari(k.txtKey));
    QTreeWidgetItem* d = dugumEkle(trvSahalar_, ust, QStringLiteral("r") + k.txtKey, k.txtAciklama, grup ? 0 : k.lngSahaNo);
    if (grup) d->setExpanded(true);
    ogeler.insert(k.txtKey, d);
  }
  QTreeWidgetItem* formuller = dugumEkle(trvSahalar_, nullptr, QStringLiteral("f"), QStringLiteral("Formüller"), 0);
  for (const clsFormulBaslik& f : std::as_const(depo_.colFormulBasliklari))
    dugumEkle(trvSahalar_, formuller, QStringLiteral("f%1").arg(f.lngFormulNo), f.txtAd, f.lngFormulNo);
  formuller->setExpanded(true);
  QTreeWidgetItem* girisler = dugumEkle(trvSahalar_, nullptr, QStringLiteral("e"), QStringLiteral("Ekrandan Girilecek Bilgiler"), 0);
  for (const clsEkranGirisi& g : std::as_const(depo_.colEkranGirisleri))
    dugumEkle(trvSahalar_, girisler, QStringLiteral("e%1").arg(g.lngSiraNo), g.txtAd, g.lngSiraNo);
  girisler->setExpanded(true);
}

std::optional<EklenecekSaha> frmSahaEkle::Secim(const QTreeWidgetItem* dugum) {
  // Headings carry tag 0 and end here; the empty text carries 1 just to pass this test and gets -1
  // below.
  if (!dugum || dugum->data(0, kEtiketRolu).toInt() < 1) return std::nullopt;
  const QString anahtar = dugum->data(0, Qt::UserRole).toString();
  EklenecekSaha s;
  s.lngEklenecekSaha = dugum->data(0, kEtiketRolu).toInt();
  s.txtEklenecekSaha = dugum->text(0);
  // The first letter of the key alone decides the type: 'r' before a catalogue key, 'f3' for
  // formula 3, 'e2' for screen input 2.
  switch (anahtar.isEmpty() ? u' ' : anahtar.front().unicode()) {
    case u'r': s.bytEklenecekSahaTip = KatalogSahasi; break;
    case u'f': s.bytEklenecekSahaTip = Formul; break;
    case u'e': s.bytEklenecekSahaTip = EkranGirisi; break;
    case u'm':
      s.bytEklenecekSahaTip = Metin;
      s.lngEklenecekSaha = -1;
      s.txtEklenecekSaha.clear();
      s.txtEklenecekToolTipText = QStringLiteral("Metin");
      return s;
    default: return std::nullopt;
  }
  s.txtEklenecekToolTipText = (dugum->parent() ? dugum->parent()->text(0) : QString()) + QStringLiteral(" --> ") + dugum->text(0);
  return s;
}

bool frmSahaEkle::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == trvSahalar_->viewport()) {
    if (olay->type() == QEvent::MouseButtonPress) {
      auto* fare = static_cast<QMouseEvent*>(olay);
      blnDraging_ = false;
      if (fare->button() != Qt::LeftButton) return false;
      nodSecim_ = trvSahalar_->itemAt(fare->position().toPoint());
      // Returning false leaves the press to the tree, so a click on a heading keeps its usual
      // effect.
      if (!Secim(nodSecim_)) return false;
      blnDraging_ = true;
      trvSahalar_->setCurrentItem(nodSecim_);
    } else if (olay->type() == QEvent::MouseMove && blnDraging_) {
      blnDraging_ = false;  // one drag per pick
      if (const auto secim = Secim(nodSecim_)) {
        // The drag takes over the payload, and exec() returns only when the drop is finished or
        // cancelled.
        auto* surukle = new QDrag(this);
        surukle->setMimeData(SahaVerisi(*secim));
        surukle->exec(Qt::CopyAction);
      }
      return true;
    }
  }
  return QWidget::eventFilter(nesne, olay);
}

void frmSahaEkle::closeEvent(QCloseEvent* olay) {
  // The window lives beside the design window: closing only hides it.
  olay->ignore();
  hide();
}

}  // namespace Dizayn
