#include "constants/izgara/KurumAktarmaPaneli.h"
#include "common/NumaraKusagi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "platform/grid/view/GridView.h"

namespace SabitIzgara {

namespace {

constexpr int kNo = 1;
constexpr int kAd = 2;
constexpr int kSec = 3;

}  // namespace

KurumAktarmaPaneli::KurumAktarmaPaneli(const KurumAktarmaAyarlari& ayarlar, QWidget* parent)
    : QWidget(parent), satir_(ayarlar.satir) {
  const KurumAktarmaAdlari& adlar = ayarlar.adlar;
  auto* d = new QVBoxLayout(this);
  d->setContentsMargins(0, 0, 0, 0);

  ayEtiketi_ = new QLabel(this);
  ayEtiketi_->setObjectName(adlar.ayEtiketi);
  d->addWidget(ayEtiketi_);

  izgara_ = new mvx::grid::GridView(this);
  izgara_->setObjectName(QStringLiteral("vaSpread1"));
  auto& t = izgara_->sheet();
  t.setMaxCols(3);
  t.setText(0, kAd, QStringLiteral("Kurum Adı"));
  // The number and the tick columns have no caption: a blank, not the grid's column letters.
  t.setText(0, kNo, QStringLiteral(" "));
  t.setText(0, kSec, QStringLiteral(" "));
  t.setFormat(mvx::grid::CellRange::column(kNo), mvx::grid::CellFormat::staticText());
  t.setFormat(mvx::grid::CellRange::column(kAd), mvx::grid::CellFormat::staticText());
  t.setFormat(mvx::grid::CellRange::column(kSec), mvx::grid::CellFormat::check());
  izgara_->setCheckToggle(kSec, mvx::grid::GridView::CheckToggle::ZeroToOneElseZero);
  // Space turns the tick of the active row and moves to the next row.
  connect(izgara_, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() != Qt::Key_Space) return;
    const int r = izgara_->activeRow();
    if (r < 1) return;
    auto& s = izgara_->sheet();
    s.setText(r, kSec, s.text(r, kSec) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    if (r < s.maxRows()) izgara_->setActiveCell(r + 1, 1);
    *islendi = true;
  });
  d->addWidget(izgara_, 1);

  tumAylar_ = new QCheckBox(QStringLiteral("Tüm Aylar Aktarılsın"), this);
  tumAylar_->setObjectName(adlar.tumAylar);
  d->addWidget(tumAylar_);

  ilerleme_ = new QProgressBar(this);
  ilerleme_->setObjectName(adlar.ilerleme);
  d->addWidget(ilerleme_);

  if (!adlar.aktarilanKurum.isEmpty()) {
    aktarilanKurum_ = new QLabel(this);
    aktarilanKurum_->setObjectName(adlar.aktarilanKurum);
    d->addWidget(aktarilanKurum_);
  }

  auto* dugmeler = new QHBoxLayout;
  const auto dugme = [&](const QString& ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, this);
    b->setObjectName(ad);
    if (!ayarlar.dugmelerVarsayilanOlabilir) b->setAutoDefault(false);
    dugmeler->addWidget(b);
    return b;
  };
  QPushButton* isaretli = dugme(adlar.tumuIsaretli, QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = dugme(adlar.tumuIsaretsiz, QStringLiteral("Tümü İşaretsiz"));
  QPushButton* aktar = dugme(adlar.aktar, QStringLiteral("&AKTAR"));
  QPushButton* cikis = dugme(adlar.cikis, QStringLiteral("ÇIKIŞ"));
  d->addLayout(dugmeler);

  connect(isaretli, &QPushButton::clicked, this, [this] { hepsiniIsaretle(true); });
  connect(isaretsiz, &QPushButton::clicked, this, [this] { hepsiniIsaretle(false); });
  connect(aktar, &QPushButton::clicked, this, &KurumAktarmaPaneli::aktarIstendi);
  connect(cikis, &QPushButton::clicked, this, &KurumAktarmaPaneli::cikisIstendi);
}

void KurumAktarmaPaneli::doldur() {
  auto& t = izgara_->sheet();
  t.setMaxRows(0);
  // The identities as listed, by the number each row shows: a copy goes to the institution listed.
  kimlikler_.clear();
  const Numaralama::KurumYuklemesi liste = Numaralama::KurumlariYukle(durum().SabitDb);
  for (const Numaralama::KurumKaydi& k : liste.kurumlar) kimlikler_.insert(k.no, k.kimlik);
  if (satir_ == KurumSatiri::Sirali) {
    for (const Numaralama::KurumKaydi& k : liste.kurumlar) {
      const int r = t.appendRow();
      t.setText(r, kNo, QString::number(k.no));
      t.setText(r, kAd, k.ad.trimmed());
      t.setText(r, kSec, QStringLiteral("0"));
    }
    t.ensureMinRows(kKurumEnAzSatir);
    return;
  }
  std::vector<SeciliKurum> kurumlar;
  for (const Numaralama::KurumKaydi& k : liste.kurumlar) kurumlar.push_back({k.no, k.ad.trimmed()});
  // Each institution in the row of its number; the grid grows to hold the highest number.
  int satir = std::max<int>(kKurumEnAzSatir, int(kurumlar.size()));
  for (const SeciliKurum& k : kurumlar) satir = std::max(satir, k.no);
  t.setMaxRows(satir);
  t.setText(-1, kSec, QStringLiteral("0"));
  for (const SeciliKurum& k : kurumlar) {
    if (k.no < 1) continue;
    t.setText(k.no, kNo, QString::number(k.no));
    t.setText(k.no, kAd, k.ad);
  }
}

void KurumAktarmaPaneli::setAyMetni(const QString& metin) { ayEtiketi_->setText(metin); }

bool KurumAktarmaPaneli::tumAylar() const { return tumAylar_->isChecked(); }

std::vector<SeciliKurum> KurumAktarmaPaneli::isaretliKurumlar() const {
  std::vector<SeciliKurum> secili;
  const auto& t = izgara_->sheet();
  for (int r = 1; r <= t.maxRows(); ++r) {
    const QString no = t.text(r, kNo).trimmed();
    if (no.isEmpty() || !t.isTicked(r, kSec)) continue;
    secili.push_back({no.toInt(), t.text(r, kAd), kimlikler_.value(no.toInt())});
  }
  return secili;
}

void KurumAktarmaPaneli::ilerlemeBaslat(int hedefSayisi) {
  ilerleme_->setRange(0, std::max(1, hedefSayisi));
  ilerleme_->setValue(0);
}

void KurumAktarmaPaneli::ilerlemeSifirla() { ilerleme_->setValue(0); }

void KurumAktarmaPaneli::ilerle() { ilerleme_->setValue(ilerleme_->value() + 1); }

void KurumAktarmaPaneli::setIlerlemeMetni(const QString& metin) { ilerleme_->setFormat(metin); }

void KurumAktarmaPaneli::setAktarilanKurum(const QString& ad) {
  if (aktarilanKurum_) aktarilanKurum_->setText(ad);
}

void KurumAktarmaPaneli::hepsiniIsaretle(bool isaretli) {
  izgara_->sheet().setText(-1, kSec, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace SabitIzgara
