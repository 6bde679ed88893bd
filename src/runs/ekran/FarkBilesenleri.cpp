#include "runs/ekran/FarkBilesenleri.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"

namespace HesapEkrani {

using mvx::grid::CellRange;

namespace {

QLineEdit* kutu(QWidget* sahip, QFormLayout* d, const QString& ad, const QString& etiket, int karakter) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  if (karakter > 0) {
    k->setAlignment(Qt::AlignRight);
    mvx::ui::fitWidthToCharacters(k, karakter);
  }
  d->addRow(new QLabel(etiket, sahip), k);
  return k;
}

}  // namespace

// ---- FarkSecimi ----

FarkSecimi::FarkSecimi(QWidget* sahip, KatsayiPaneli* katsayilar)
    : QGroupBox(sahip), farkBilgileri_(FarkMaas::kFarkSayisi, 3), katsayilar_(katsayilar) {
  setObjectName(QStringLiteral("fraFarkBilgileri"));
  auto* ana = new QHBoxLayout(this);
  auto* f = new QFormLayout;
  cmbFarkSira_ = new QComboBox(this);
  cmbFarkSira_->setObjectName(QStringLiteral("cmbFarkSira"));
  for (int k = 1; k <= FarkMaas::kFarkSayisi; ++k) cmbFarkSira_->addItem(FarkMaas::FarkAdi(k));
  f->addRow(new QLabel(QStringLiteral(" Fark Sıra"), this), cmbFarkSira_);
  txtFarkAciklama_ = kutu(this, f, QStringLiteral("txtFarkAciklama"), QStringLiteral(" Fark Açıklaması"), 0);
  txtFarkAciklama_->setMaxLength(50);
  txtFarkAciklama_->setMinimumWidth(txtFarkAciklama_->fontMetrics().horizontalAdvance(QString(24, u'M')));
  TxtKacGunlukFark_ = kutu(this, f, QStringLiteral("TxtKacGunlukFark"), QStringLiteral(" Kaç Günlük Fark"), 3);
  TxtAydakiGunSayisi_ = kutu(this, f, QStringLiteral("TxtAydakiGunSayisi"), QStringLiteral(" Aydaki Gün Sayısı"), 3);
  for (QLineEdit* k : {TxtKacGunlukFark_, TxtAydakiGunSayisi_})
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), k));
  ana->addLayout(f);
  vspFarkBilgileri_ = new mvx::grid::GridView(this);
  vspFarkBilgileri_->setObjectName(QStringLiteral("vspFarkBilgileri"));
  farkBilgileri_.setText(0, 1, QStringLiteral("Fark"));
  farkBilgileri_.setText(0, 2, QStringLiteral("Esas Ay"));
  farkBilgileri_.setText(0, 3, QStringLiteral("Fark Açıklaması"));
  farkBilgileri_.setLocked(CellRange::all(), true);
  vspFarkBilgileri_->setSheet(&farkBilgileri_);
  vspFarkBilgileri_->setOperationMode(mvx::grid::GridView::OperationMode::ReadOnly);
  vspFarkBilgileri_->setVisibleRowsHint(FarkMaas::kFarkSayisi);
  ana->addWidget(vspFarkBilgileri_, 1);
  connect(cmbFarkSira_, &QComboBox::currentIndexChanged, this, [this] { FarkKatsayilariniGoster(); });
  connect(cmbFarkSira_, &QComboBox::activated, this, [this] { FarkKatsayilariniGoster(); });
}

void FarkSecimi::doldur(const mvx::db::Database& bordroDb, int aktifAy) {
  db_ = bordroDb;
  aktifAy_ = aktifAy;
  genelBakisiYenile(bordroDb);
  {
    const QSignalBlocker b(cmbFarkSira_);
    cmbFarkSira_->setCurrentIndex(0);
  }
  FarkKatsayilariniGoster();
}

void FarkSecimi::genelBakisiYenile(const mvx::db::Database& bordroDb) {
  const auto tanimlar = FarkMaas::FarkTanimlari(bordroDb);
  mvx::grid::Sheet::UpdateBatch toplu(farkBilgileri_);
  farkBilgileri_.clear(CellRange::block(1, 1, FarkMaas::kFarkSayisi, 3));
  for (int i = 0; i < FarkMaas::kFarkSayisi; ++i) {
    if (!tanimlar[size_t(i)]) continue;
    const MGenel::FarkTanimi& t = *tanimlar[size_t(i)];
    farkBilgileri_.setText(i + 1, 1, FarkMaas::FarkAdi(t.farkNo));
    farkBilgileri_.setText(i + 1, 2, t.esasAy >= 1 && t.esasAy <= 12 ? Module_Ortak::AyAdiGetir(t.esasAy) : QString());
    farkBilgileri_.setText(i + 1, 3, t.aciklama);
  }
}

void FarkSecimi::FarkKatsayilariniGoster() {
  if (!db_.isOpen()) return;
  Komut::Calistir(QStringLiteral("FarkKatsayilariniGoster"), [this] {
    const int k = farkNo();
    const MGenel::FarkTanimi t = MGenel::Fark_Esas_Ayi_Bul(db_, k);
    if (t.farkNo == k) {
      txtFarkAciklama_->setText(t.aciklama);
      TxtKacGunlukFark_->setText(QString::number(t.gun));
    }
    if (TxtKacGunlukFark_->text().trimmed().toInt() == 0) TxtKacGunlukFark_->setText(QStringLiteral("14"));
    TxtAydakiGunSayisi_->setText(QStringLiteral("30"));
    if (const auto katsayi = FarkMaas::FarkKatsayilariniBul(db_, k, aktifAy_))
      katsayilar_->setMetinler(FarkMaas::KatsayiMetinleriYap(*katsayi));
  }, Komut::HataDavranisi::Uyari, this);
}

int FarkSecimi::farkNo() const { return cmbFarkSira_->currentIndex() + 1; }
QString FarkSecimi::aciklama() const { return txtFarkAciklama_->text().trimmed(); }

// ---- KatsayiPaneli ----

KatsayiPaneli::KatsayiPaneli(QWidget* form, QList<QWidget*> anaAlan, std::function<bool()> yazmaHakki)
    : QFrame(form), yazmaHakki_(std::move(yazmaHakki)) {
  setObjectName(QStringLiteral("fraSabitBilgiler"));
  for (QWidget* w : anaAlan) anaAlan_ << w;
  const auto& tanim = FarkMaas::KatsayiAlanlari();
  auto* ana = new QVBoxLayout(this);
  auto* izgara = new QGridLayout;
  ana->addLayout(izgara);
  struct Grup {
    const char* ad;
    const char* baslik;
    int ilk, son;  // fields
    int satir, sutun;
  };
  const Grup gruplar[] = {{"fraTemel", "Temel Değerler", 0, 5, 0, 0},
                          {"fraAile", "Aile Yardımı", 6, 8, 0, 1},
                          {"fraTayin", "Tayin Bedelleri", 9, 12, 1, 1},
                          {"fraKesinti", "Kesinti Oranları", 13, 18, 1, 0}};
  // The rates and ration amounts take one "," at most; the teachers' fund and stamp-duty rates
  // any text; every other field digits and ",".
  const QRegularExpression birVirgul(QStringLiteral("\\d*,?\\d*"));
  const QRegularExpression virgullu(QStringLiteral("[\\d,]*"));
  for (const Grup& g : gruplar) {
    auto* kutuGrubu = new QGroupBox(QString::fromUtf8(g.baslik), this);
    kutuGrubu->setObjectName(QString::fromLatin1(g.ad));
    auto* f = new QFormLayout(kutuGrubu);
    for (int i = g.ilk; i <= g.son; ++i) {
      QLineEdit* k = kutu(kutuGrubu, f, QString::fromLatin1(tanim[size_t(i)].kontrol),
                          QString::fromUtf8(tanim[size_t(i)].etiket), 10);
      alanlar_[size_t(i)] = k;
      const bool tekVirgul = (i >= 9 && i <= 16);
      const bool serbest = i == 17 || i == 18;
      if (!serbest) k->setValidator(new QRegularExpressionValidator(tekVirgul ? birVirgul : virgullu, k));
    }
    izgara->addWidget(kutuGrubu, g.satir, g.sutun);
  }
  auto* sendika = new QFormLayout;
  alanlar_[19] = kutu(this, sendika, QString::fromLatin1(tanim[19].kontrol), QString::fromUtf8(tanim[19].etiket), 10);
  alanlar_[19]->setValidator(new QRegularExpressionValidator(virgullu, alanlar_[19]));
  ana->addLayout(sendika);
  // A ration amount above 30000 becomes 30000 as it is typed.
  for (int i = 9; i <= 12; ++i) {
    QLineEdit* k = alanlar_[size_t(i)];
    connect(k, &QLineEdit::textChanged, k, [k](const QString& t) {
      const QString s = FarkMaas::TayinBedeliSiniri(t);
      if (s != t) k->setText(s);
    });
  }
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  auto* kayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
  kayit->setObjectName(QStringLiteral("Command2"));
  kayit->setAutoDefault(false);
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
  cikis->setObjectName(QStringLiteral("Command1"));
  cikis->setAutoDefault(false);
  alt->addWidget(kayit);
  alt->addWidget(cikis);
  ana->addLayout(alt);
  connect(kayit, &QPushButton::clicked, this, &KatsayiPaneli::Kaydet);
  connect(cikis, &QPushButton::clicked, this, &KatsayiPaneli::kapat);
  hide();
  mvx::ui::makePanel(this, QStringLiteral("FARK SABİT BİLGİLERİ"), false);
  if (auto* davranis = mvx::ui::FormBehavior::of(form))
    for (QLineEdit* k : alanlar_) davranis->setFocusColour(k, true);
}

FarkMaas::KatsayiMetinleri KatsayiPaneli::metinler() const {
  FarkMaas::KatsayiMetinleri m;
  for (size_t i = 0; i < m.size(); ++i) m[i] = alanlar_[i]->text();
  return m;
}

void KatsayiPaneli::setMetinler(const FarkMaas::KatsayiMetinleri& m) {
  for (size_t i = 0; i < m.size(); ++i) alanlar_[i]->setText(m[i]);
}

void KatsayiPaneli::ac(QWidget* dugme) {
  for (const auto& w : anaAlan_)
    if (w) w->setEnabled(false);
  mvx::ui::showPanel(this, dugme);
  alanlar_[0]->setFocus();
}

void KatsayiPaneli::kapat() { hide(); }

void KatsayiPaneli::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  for (const auto& w : anaAlan_)
    if (w) w->setEnabled(true);
}

void KatsayiPaneli::Kaydet() {
  if (yazmaHakki_ && !yazmaHakki_()) return;
  const bool tamam = Komut::Calistir(QStringLiteral("fraSabitBilgiler:Kaydet"), [this] {
    FarkMaas::KatsayilariKaydet(durum().BordroDb, FarkMaas::KatsayiHedefi::Fark, 0, katsayilar());
  }, Komut::HataDavranisi::Uyari, this);
  if (tamam) kapat();
}

}  // namespace HesapEkrani
