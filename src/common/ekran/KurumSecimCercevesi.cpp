/*
 * Builds the institution selection frame and keeps its grid, range boxes and two buttons in
 * agreement over one shared selection. The binder connects the grid and the boxes to that
 * selection, while the rule object changes ticks for the buttons and returns the range to display.
 * That range is written back with signals blocked, so it does not come round again as user input.
 * After the rows are reloaded the owner has to call yenile().
 */
#include "common/ekran/KurumSecimCercevesi.h"

#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/UpDownArrows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace mvx::liste {

KurumSecimCercevesi::KurumSecimCercevesi(ListeSecimi& secim, const KurumSecimAyarlari& ayarlar, QWidget* parent)
    : QGroupBox(QStringLiteral("Kurum Seçimi"), parent), kural_(secim, ayarlar.noSutunu, ayarlar.adSutunu) {
  setObjectName(ayarlar.cerceveAdi);
  auto* duzen = new QVBoxLayout(this);
  izgara_ = new mvx::grid::GridView(this);
  izgara_->setObjectName(QStringLiteral("vspKurumlar"));
  if (ayarlar.gorunurSatir > 0) izgara_->setVisibleRowsHint(ayarlar.gorunurSatir);
  duzen->addWidget(izgara_, 1);

  aralikSatiri_ = new QWidget(this);
  auto* satir = new QHBoxLayout(aralikSatiri_);
  satir->setContentsMargins(0, 0, 0, 0);
  // Adds one label, box and up-down to the range row; the box is returned and the up-down handed
  // out through ok, because the binder needs both.
  auto kutu = [&](const QString& ad, const QString& etiket, const QString& okAdi, mvx::ui::UpDownArrows*& ok) {
    satir->addWidget(new QLabel(etiket, aralikSatiri_));
    auto* k = new QLineEdit(aralikSatiri_);
    k->setObjectName(ad);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (ayarlar.sadeceRakam) {
      // With kutuHanesi 5 the pattern is [0-9]{0,5}: up to five digits, and an empty box is
      // accepted too.
      k->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(ayarlar.kutuHanesi)), k));
      mvx::ui::fitWidthToCharacters(k, ayarlar.kutuHanesi);
    } else {
      // Caps the width only, at kutuHanesi zeros plus 16 pixels; the number of characters stays
      // unlimited.
      k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QString(ayarlar.kutuHanesi, u'0')) + 16);
    }
    satir->addWidget(k);
    ok = new mvx::ui::UpDownArrows(aralikSatiri_);
    ok->setObjectName(okAdi);
    ok->setFixedHeight(k->sizeHint().height());
    satir->addWidget(ok);
    return k;
  };
  mvx::ui::UpDownArrows *okBaslangic = nullptr, *okBitis = nullptr;
  baslangic_ = kutu(QStringLiteral("txtKurumBaslangic"), QStringLiteral("Başlangıç"), QStringLiteral("UpDown2"), okBaslangic);
  bitis_ = kutu(QStringLiteral("txtKurumBitis"), QStringLiteral("Bitiş"), QStringLiteral("UpDown3"), okBitis);
  auto dugme = [&](const QString& ad, const QString& yazi) {
    auto* d = new QPushButton(yazi, this);
    d->setObjectName(ad);
    // Inside a dialog, Enter in a range box must not press one of these buttons and change all the
    // ticks.
    d->setAutoDefault(false);
    return d;
  };
  isaretli_ = dugme(ayarlar.isaretliAdi, ayarlar.isaretliYazisi);
  isaretsiz_ = dugme(ayarlar.isaretsizAdi, ayarlar.isaretsizYazisi);
  using Yerlesim = KurumSecimAyarlari::Yerlesim;
  // Parts left out of the layout still exist as children of the frame with their connections made,
  // so the caller only has to place them.
  if (ayarlar.yerlesim != Yerlesim::YalnizIzgara) {
    auto* alt = new QHBoxLayout;
    alt->addWidget(aralikSatiri_);
    alt->addStretch(1);
    if (ayarlar.yerlesim == Yerlesim::Birlikte) {
      alt->addWidget(isaretli_);
      alt->addWidget(isaretsiz_);
    }
    duzen->addLayout(alt);
  }

  baglayici_ = new ListeSecimBaglayici(izgara_, secim);
  // The boxes get their starting range before the binder is given them.
  aralikYaz(kural_.tumAralik());
  baglayici_->aralikKutulari(baslangic_, bitis_, okBaslangic, okBitis, ListeSecimi::KilitliHucre::Atla);
  connect(isaretli_, &QPushButton::clicked, this, &KurumSecimCercevesi::tumuIsaretli);
  connect(isaretsiz_, &QPushButton::clicked, this, &KurumSecimCercevesi::tumuIsaretsiz);
}

void KurumSecimCercevesi::yenile() {
  // The texts are renewed first, then the up-down limits, both for the rows now loaded.
  aralikYaz(kural_.tumAralik());
  baglayici_->aralikSinirlariniYenile();
}

KurumSecimKurali::Aralik KurumSecimCercevesi::aralik() const { return {baslangic_->text(), bitis_->text()}; }

void KurumSecimCercevesi::tumuIsaretli() { aralikYaz(kural_.tumuIsaretli()); }

// The typed range is read before aralikYaz overwrites the boxes, so the rule receives what the
// user last saw there.
void KurumSecimCercevesi::tumuIsaretsiz() { aralikYaz(kural_.tumuIsaretsiz(aralik())); }

void KurumSecimCercevesi::aralikYaz(const KurumSecimKurali::Aralik& a) {
  // Both blockers last until the function returns, so nothing else connected to the boxes hears of
  // this change either.
  const QSignalBlocker b1(baslangic_), b2(bitis_);
  baslangic_->setText(a.baslangic);
  bitis_->setText(a.bitis);
}

}  // namespace mvx::liste
