#include "vouchers/ekran/EkranOrtak.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Okuyucular.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FieldWidth.h"
#include "vouchers/NakitFisiDosyalari.h"

namespace EkranOrtak {

QPushButton* Dugme(QWidget* sahip, const QString& ad, const QString& yazi) {
  auto* b = new QPushButton(yazi, sahip);
  b->setObjectName(ad);
  b->setAutoDefault(false);
  return b;
}

QCheckBox* Kutu(QWidget* sahip, const QString& ad, const QString& yazi, bool isaretli) {
  auto* k = new QCheckBox(yazi, sahip);
  k->setObjectName(ad);
  k->setChecked(isaretli);
  return k;
}

QGroupBox* Cerceve(QWidget* sahip, const QString& ad, const QString& baslik) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  return c;
}

QLineEdit* Metin(QWidget* sahip, const QString& ad, int uzunluk) {
  auto* m = new QLineEdit(sahip);
  m->setObjectName(ad);
  if (uzunluk > 0) m->setMaxLength(uzunluk);
  return m;
}

QLabel* EtiketliSatir(QGridLayout* izgara, int satir, int sutun, const QString& etiket, QWidget* kutu) {
  auto* e = new QLabel(etiket, kutu->parentWidget());
  e->setBuddy(kutu);
  izgara->addWidget(e, satir, sutun);
  izgara->addWidget(kutu, satir, sutun + 1);
  return e;
}

QLineEdit* toplamKutusu(QWidget* sahip, const QString& ad) {
  QLineEdit* k = Metin(sahip, ad);
  k->setReadOnly(true);
  k->setFocusPolicy(Qt::NoFocus);
  k->setAlignment(Qt::AlignRight);
  mvx::ui::fitWidthToCharacters(k, 16);
  return k;
}

QString tutar(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

void TirnakYasakla(QLineEdit* kutu) {
  QObject::connect(kutu, &QLineEdit::textEdited, kutu, [kutu](const QString& metin) {
    if (NakitFisi::DosyayaYazilabilir(metin)) return;
    const int imlec = kutu->cursorPosition();
    QString temiz = metin;
    temiz.remove(u'"');
    kutu->setText(temiz);
    kutu->setCursorPosition(std::min(imlec, int(temiz.size())));
    mvx::ui::warning(NakitFisi::kTirnakYasak, QStringLiteral("Uyarı"), kutu->window());
  });
}

void Onizle(const Onizleyici& onizleyici, rpt::Report& rapor, QWidget* sahip) {
  if (onizleyici)
    onizleyici(rapor, sahip);
  else
    rpt::ReportViewer::exec(rapor, sahip);
}

}  // namespace EkranOrtak

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include "platform/grid/view/GridView.h"

namespace EkranOrtak {

GrupBasliklari::GrupBasliklari(mvx::grid::GridView* izgara, QList<Grup> gruplar, QWidget* parent)
    : QWidget(parent), izgara_(izgara), gruplar_(std::move(gruplar)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto yenile = [this] { update(); };
  connect(izgara_->horizontalHeader(), &QHeaderView::sectionResized, this, yenile);
  connect(izgara_->horizontalHeader(), &QHeaderView::geometriesChanged, this, yenile);
  connect(izgara_->horizontalScrollBar(), &QScrollBar::valueChanged, this, yenile);
}

QSize GrupBasliklari::sizeHint() const { return {100, fontMetrics().height() + 6}; }

void GrupBasliklari::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPoint koken = izgara_->viewport()->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
  p.setPen(palette().color(QPalette::WindowText));
  for (const Grup& g : gruplar_) {
    const int x1 = koken.x() + izgara_->columnViewportPosition(g.ilk - 1);
    const int x2 = koken.x() + izgara_->columnViewportPosition(g.son - 1) + izgara_->columnWidth(g.son - 1);
    if (x2 <= x1) continue;
    const QRect r(x1, 0, x2 - x1, height() - 1);
    p.drawRect(r.adjusted(0, 0, -1, 0));
    p.drawText(r, Qt::AlignCenter, fontMetrics().elidedText(g.baslik, Qt::ElideRight, r.width() - 4));
  }
}

}  // namespace EkranOrtak
