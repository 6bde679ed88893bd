#include "extralessons/ekran/frmEkDersParametreleri.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "extralessons/EkDersSecenekleri.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

frmEkDersParametreleri::frmEkDersParametreleri(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("EK DERS HESAPLAMA PARAMETRELERİ"));
  const auto kutu = [](QWidget* sahip, const char* ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, sahip);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
  };
  auto* Frame3 = new QGroupBox(QStringLiteral("Hesaplama Parametreleri"), this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  CHK_VERGI_ISTISNASI_YAPMA =
      kutu(Frame3, "CHK_VERGI_ISTISNASI_YAPMA", QStringLiteral("ASGARİ DAMGA VE GELİR VERGİSİ İSTİSNASI YAPILMASIN"));
  auto* Frame1 = new QGroupBox(QStringLiteral("Normal Memurlar İçin"), Frame3);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  chk_VergiIndirimi = kutu(Frame1, "chk_VergiIndirimi", QStringLiteral("Sakatlık İndirimi Yapılsın"));
  Chk_OGI = kutu(Frame1, "Chk_OGI", QStringLiteral("Asgari Geçim İndirimi Hesaplansın"));
  Chk_Icra = kutu(Frame1, "Chk_Icra", QStringLiteral("İcra Kesintisi Yapılsın"));
  auto* Frame2 = new QGroupBox(QStringLiteral("SSK'lı Personeller İçin"), Frame3);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  CHK_BES_MaasAlanlarEkdersKes =
      kutu(Frame2, "CHK_BES_MaasAlanlarEkdersKes",
           QStringLiteral("Aylık Sözleşme Ücreti Alan Personellerin Ek Derslerinden BES Kesintisi Yapılsın"));
  CHK_BES_EkdersAlanlarEkdersKes =
      kutu(Frame2, "CHK_BES_EkdersAlanlarEkdersKes",
           QStringLiteral("Sadece Ek Ders Ücreti Alan Personellerin Ek Derslerinden BES Kesintisi Yapılsın"));
  chk_nafaka = kutu(Frame2, "chk_nafaka", QStringLiteral("Nafaka Kesintisi Yapılsın"));
  chkIssizlik = kutu(Frame2, "chkIssizlik", QStringLiteral("İşsizlik Sigortası Kesilsin"));
  Chk_IcraSsk = kutu(Frame2, "Chk_IcraSsk", QStringLiteral("İcra Kesintisi Yapılsın"));
  Chk_OGIEmekli = kutu(Frame2, "Chk_OGIEmekli", QStringLiteral("Emekli SSK'lı Personele Asgari Geçim İndirimi Hesapla"));
  Chk_OGINormal = kutu(Frame2, "Chk_OGINormal", QStringLiteral("Normal SSK'lı Personele Asgari Geçim İndirimi Hesapla"));
  auto* f1 = new QVBoxLayout(Frame1);
  for (QCheckBox* k : {chk_VergiIndirimi, Chk_OGI, Chk_Icra}) f1->addWidget(k, 0, Qt::AlignLeft);
  auto* f2 = new QVBoxLayout(Frame2);
  for (QCheckBox* k : {CHK_BES_MaasAlanlarEkdersKes, CHK_BES_EkdersAlanlarEkdersKes, chk_nafaka, chkIssizlik,
                       Chk_IcraSsk, Chk_OGIEmekli, Chk_OGINormal})
    f2->addWidget(k, 0, Qt::AlignLeft);
  auto* f3 = new QVBoxLayout(Frame3);
  f3->addWidget(CHK_VERGI_ISTISNASI_YAPMA, 0, Qt::AlignLeft);
  f3->addWidget(Frame1);
  f3->addWidget(Frame2);

  auto* cmdKayit = mvx::ui::namedButton(this, QStringLiteral("cmdKayit"), QStringLiteral("Ka&yıt (F2)"));
  auto* cmdCikis = mvx::ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış (Esc)"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdKayit);
  dugmeler->addWidget(cmdCikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(Frame3);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveHandler([this] { return AyarlariKaydet(); });
  davranis_->bindCaptionKeys();
  connect(cmdKayit, &QPushButton::clicked, this, &frmEkDersParametreleri::AyarlariKaydet);
  connect(cmdCikis, &QPushButton::clicked, this, &QDialog::close);
  {
    mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    Komut::Calistir(QStringLiteral("frmEkDersParametreleri:AyarlariGoster"),
                    [this] { goster(Module_EkDers::EkdersSecenekleriniOku(durum().ProgramYolu)); });
  }
  davranis_->trackAllChanges();
  davranis_->centerOverMainWindow();
}

Module_Ortak::EkdersSecenekleri frmEkDersParametreleri::secenekler() const {
  Module_Ortak::EkdersSecenekleri s;
  s.AsgariGecimIndirimiHesaplansin = Chk_OGI->isChecked();
  s.NormalSskAsgariGecimIndirimi = Chk_OGINormal->isChecked();
  s.EmekliSskAsgariGecimIndirimi = Chk_OGIEmekli->isChecked();
  s.IcraKesintisiMemur = Chk_Icra->isChecked();
  s.IcraKesintisiSsk = Chk_IcraSsk->isChecked();
  s.SakatlikIndirimiYapilsin = chk_VergiIndirimi->isChecked();
  s.IssizlikSigortasiKesilsin = chkIssizlik->isChecked();
  s.NafakaKesintisiYapilsin = chk_nafaka->isChecked();
  s.BesSozlesmeUcretliler = CHK_BES_MaasAlanlarEkdersKes->isChecked();
  s.BesSadeceEkDersUcretliler = CHK_BES_EkdersAlanlarEkdersKes->isChecked();
  s.AsgariIstisnaYapilmasin = CHK_VERGI_ISTISNASI_YAPMA->isChecked();
  return s;
}

void frmEkDersParametreleri::goster(const Module_Ortak::EkdersSecenekleri& s) {
  Chk_OGI->setChecked(s.AsgariGecimIndirimiHesaplansin);
  Chk_OGINormal->setChecked(s.NormalSskAsgariGecimIndirimi);
  Chk_OGIEmekli->setChecked(s.EmekliSskAsgariGecimIndirimi);
  Chk_Icra->setChecked(s.IcraKesintisiMemur);
  Chk_IcraSsk->setChecked(s.IcraKesintisiSsk);
  chk_VergiIndirimi->setChecked(s.SakatlikIndirimiYapilsin);
  chkIssizlik->setChecked(s.IssizlikSigortasiKesilsin);
  chk_nafaka->setChecked(s.NafakaKesintisiYapilsin);
  CHK_BES_MaasAlanlarEkdersKes->setChecked(s.BesSozlesmeUcretliler);
  CHK_BES_EkdersAlanlarEkdersKes->setChecked(s.BesSadeceEkDersUcretliler);
  CHK_VERGI_ISTISNASI_YAPMA->setChecked(s.AsgariIstisnaYapilmasin);
}

bool frmEkDersParametreleri::AyarlariKaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const Module_Ortak::EkdersSecenekleri s = secenekler();
  if (!Komut::Calistir(QStringLiteral("frmEkDersParametreleri:AyarlariKaydet"),
                       [&] { Module_EkDers::EkdersSecenekleriniYaz(durum().ProgramYolu, s); }))
    return false;
  davranis_->setChanged(false);
  return true;
}
