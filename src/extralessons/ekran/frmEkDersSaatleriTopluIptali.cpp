#include "extralessons/ekran/frmEkDersSaatleriTopluIptali.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/ListeFormu.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/ProgressPicture.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace Module_EkDers;

namespace {
// The pattern grid holds at least a month of days and every kind a month can have.
constexpr int kDesenSatiri = 31;
using EkDersEkrani::kGri;
}  // namespace

frmEkDersSaatleriTopluIptali::frmEkDersSaatleriTopluIptali(const EkranIstegi& istek)
    : QDialog(istek.sahip), istek_(istek), komutlar_(this) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("EK DERS SAATLERİNİN GÜN BAZINDA İPTALİ")));
  vspEkDers = new GridView(this);
  vspEkDers->setObjectName(QStringLiteral("vspEkDers"));
  vspEkDers->setVisibleRowsHint(16);
  vaSpread1 = new GridView(this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1->setVisibleRowsHint(16);
  cmdIptal = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("&İptal Et"));
  Cmd_Isaretli = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  Cmd_Isaretsiz = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  auto* ilerleme = new QFrame(this);
  ilerleme->setObjectName(QStringLiteral("fraIlerleme"));
  ilerleme->setFrameShape(QFrame::StyledPanel);
  fraIlerleme = ilerleme;
  lblPersonelIsmi = new QLabel(ilerleme);
  lblPersonelIsmi->setObjectName(QStringLiteral("lblPersonelIsmi"));
  PicPersonelStatus = new mvx::ui::ProgressPicture(ilerleme);
  PicPersonelStatus->setObjectName(QStringLiteral("PicPersonelStatus"));
  auto* il = new QVBoxLayout(ilerleme);
  il->addWidget(lblPersonelIsmi);
  il->addWidget(PicPersonelStatus);
  ilerleme->hide();

  auto* kisiDugmeleri = new QHBoxLayout;
  kisiDugmeleri->addWidget(Cmd_Isaretli);
  kisiDugmeleri->addWidget(Cmd_Isaretsiz);
  kisiDugmeleri->addStretch(1);
  auto* sag = new QVBoxLayout;
  sag->addWidget(vaSpread1, 1);
  sag->addLayout(kisiDugmeleri);
  auto* ust = new QHBoxLayout;
  ust->addWidget(vspEkDers, 3);
  ust->addLayout(sag, 2);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(fraIlerleme, 1);
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdIptal);
  dugmeler->addWidget(Cmd_Cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addLayout(dugmeler);

  kisiler_ = std::make_unique<Sheet>();
  secim_ = std::make_unique<mvx::liste::ListeSecimi>(*kisiler_, kSec);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(vaSpread1, *secim_);
  baglayici->tumuButonlari(Cmd_Isaretli, Cmd_Isaretsiz);
  secim_->setSiralanabilirSonSutun(kGorevi);
  {
    Sheet& p = *kisiler_;
    Sheet::UpdateBatch toplu(p);
    p.setMaxCols(kSec);
    p.setText(0, kNo, QStringLiteral("No"));
    p.setText(0, kAdSoyad, QStringLiteral("Adı Soyadı"));
    p.setText(0, kGorevi, QStringLiteral("Görevi"));
    p.setText(0, kSec, QStringLiteral("Seç"));
    p.setFormat(CellRange::column(kNo), CellFormat::integer());
    p.setLocked(CellRange::columns(kNo, kGorevi), true);
    p.setColWidth(kAdSoyad, 22);
  }

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(istek.haklar.yazma);
  davranis_->bindCaptionKeys();
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdIptal, &QPushButton::clicked, this, &frmEkDersSaatleriTopluIptali::cmdIptal_Click);

  komutlar_.calistir(QStringLiteral("Form_Load"), [this] {
    mvx::ui::BusyCursor bekle;
    const Donem& d = durum().donem;
    kurulum_ = EkDersAyiniYukle(d, d.Ay);
    // The pattern: a row per day of the period, a column per kind; the cells beyond them grey
    // and locked.
    const int turSayisi = int(kurulum_.Turler.size());
    const int gunSayisi = kurulum_.GunSayisi;
    Sheet& g = vspEkDers->sheet();
    Sheet::UpdateBatch toplu(g);
    g.setMaxCols(1 + kEnFazlaTurSayisi);
    g.setMaxRows(std::max(kDesenSatiri, gunSayisi));
    // "Gün" heads the dates (the row numbers are not shown).
    g.setColHidden(0, true);
    g.setText(0, 1, QStringLiteral("Gün"));
    g.setLocked(CellRange::column(1), true);
    for (int r = 1; r <= gunSayisi; ++r) g.setText(r, 1, kurulum_.Gunler[std::size_t(r - 1)].toString(QStringLiteral("dd.MM.yyyy")));
    for (int c = 2; c <= 1 + kEnFazlaTurSayisi; ++c) {
      const int i = c - 2;
      g.setText(0, c, i < turSayisi ? kurulum_.Turler[std::size_t(i)].Tanimi : QStringLiteral(" "));
      g.setColWidth(c, 12);
      if (i < turSayisi) {
        g.setFormat(CellRange::block(1, c, std::max(1, gunSayisi), c), CellFormat::check());
      } else {
        g.setLocked(CellRange::column(c), true);
        g.setBackColor(CellRange::column(c), kGri);
      }
    }
    if (gunSayisi < g.maxRows()) {
      g.setLocked(CellRange::rows(gunSayisi + 1, g.maxRows()), true);
      g.setBackColor(CellRange::rows(gunSayisi + 1, g.maxRows()), kGri);
    }
    PersonelleriListele();
  });
  davranis_->centerOverMainWindow();
}

frmEkDersSaatleriTopluIptali::~frmEkDersSaatleriTopluIptali() {
  for (GridView* g : {vspEkDers, vaSpread1}) g->disconnect(this);
}

void frmEkDersSaatleriTopluIptali::PersonelleriListele() {
  yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
  const std::vector<PersonelSatiri> l = TopluIptalKisileri(durum().BordroDb, durum().AktifAy);
  Sheet& p = *kisiler_;
  Sheet::UpdateBatch toplu(p);
  p.setMaxRows(0);
  const int ilk = secim_->satirlarEkle(int(l.size()), false);
  for (std::size_t i = 0; i < l.size(); ++i) {
    const int r = ilk + int(i);
    p.setText(r, kNo, QString::number(l[i].No));
    p.setText(r, kAdSoyad, l[i].AdSoyad);
    p.setText(r, kGorevi, l[i].Gorev);
  }
}

void frmEkDersSaatleriTopluIptali::cmdIptal_Click() {
  if (!davranis_->requireWriteRight()) return;
  const mvx::ui::Answer cevap = mvx::ui::showMessage(
      {QStringLiteral("İşaretli Personellerin ") + Module_Ortak::AyAdiGetir(durum().AktifAy) +
           QStringLiteral(" ayı Ek Ders saatlerini iptal etmek istediğinizden emin misiniz?"),
       QStringLiteral("Dikkat"), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No});
  if (cevap != mvx::ui::Answer::Yes) return;
  // The pattern: desen[kind][day].
  const Sheet& g = vspEkDers->sheet();
  std::vector<std::vector<bool>> desen(kurulum_.Turler.size(), std::vector<bool>(std::size_t(kurulum_.GunSayisi), false));
  for (std::size_t i = 0; i < desen.size(); ++i)
    for (int d = 1; d <= kurulum_.GunSayisi; ++d) desen[i][std::size_t(d - 1)] = g.isTicked(d, int(i) + 2);
  const Sheet& p = *kisiler_;
  const QList<int> satirlar = secim_->isaretliSatirlar();
  int silinen = 0;
  QStringList gecilenler;
  fraIlerleme->show();
  PicPersonelStatus->drawProgress(0, true);
  for (int k = 0; k < satirlar.size(); ++k) {
    const int r = satirlar[k];
    const qint32 no = p.text(r, kNo).toInt();
    lblPersonelIsmi->setText(QStringLiteral("%1  (%2/%3)").arg(p.text(r, kAdSoyad)).arg(k + 1).arg(satirlar.size()));
    PicPersonelStatus->drawProgress(double(k + 1) / satirlar.size());
    // A person whose rows cannot be changed keeps them all; the others go on.
    komutlar_.calistir(QStringLiteral("cmdIptal_Click"),
                       [&] {
                         const IptalSonucu s = GunlukSaatleriTopluIptal(durum().BordroDb, yukleme_, kurulum_, {no}, desen);
                         silinen += s.silinen;
                         gecilenler << s.gecilenler;
                       });
  }
  lblPersonelIsmi->clear();
  PicPersonelStatus->drawProgress(0, true);
  fraIlerleme->hide();
  QString metin = QStringLiteral("Hesap İptal İşlemi Tamamlandı !\nSilinen Hesap Sayısı: %1").arg(silinen);
  if (!gecilenler.isEmpty())
    metin += QStringLiteral("\n\nPersonel numaraları başka bir kullanıcının işlemiyle değiştiği için geçilenler:\n") +
             gecilenler.join(u'\n');
  mvx::ui::showMessage({metin, gecilenler.isEmpty() ? QStringLiteral("Bilgi") : QStringLiteral("UYARI"),
                        gecilenler.isEmpty() ? mvx::ui::Icon::Information : mvx::ui::Icon::Warning,
                        mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok});
}
