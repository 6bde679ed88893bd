#include "declarations/ekran/Frm_BeyannameBilgileri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/Komut.h"
#include "declarations/ekran/BildirgeEkranOrtak.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

namespace {

using BildirgeEkran::kutu;

}  // namespace

Frm_BeyannameBilgileri::Frm_BeyannameBilgileri(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Frm_BeyannameBilgileri"));
  setWindowTitle(QStringLiteral("BEYANNAME BİLGİLERİ"));

  auto* FRA_XML_DOSYALARI = new QGroupBox(QStringLiteral("İDARİ BİLGİLER"), this);
  FRA_XML_DOSYALARI->setObjectName(QStringLiteral("FRA_XML_DOSYALARI"));
  TXT_VERGI_DAIRESI_KODU_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_VERGI_DAIRESI_KODU"), 6);
  CMB_DONEM_TIPI_ = new QComboBox(FRA_XML_DOSYALARI);
  CMB_DONEM_TIPI_->setObjectName(QStringLiteral("CMB_DONEM_TIPI"));
  TXT_BEYANNAME_KODU_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_BEYANNAME_KODU"), 10);
  TXT_SUBE_NO_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_SUBE_NO"), 5);
  TXT_TAHAKKUK_NEDENI_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_TAHAKKUK_NEDENI"), 1);
  CHK_SONRAKI_AY_BEYAN_VAR_ = new QCheckBox(QStringLiteral("Sonraki Aylarda Beyanname Var"), FRA_XML_DOSYALARI);
  CHK_SONRAKI_AY_BEYAN_VAR_->setObjectName(QStringLiteral("CHK_SONRAKI_AY_BEYAN_VAR"));
  CHK_SONRAKI_AY_BEYAN_VAR_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  TXT_NACE_FAALIYET_KODU_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_NACE_FAALIYET_KODU"), 6);
  TXT_EBYN_VERSIYON_NO_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_EBYN_VERSIYON_NO"), 5);
  TXT_DOSYA_YERI_ = kutu(FRA_XML_DOSYALARI, QStringLiteral("TXT_DOSYA_YERI"), 100);
  auto* CMD_DOSYA_YERI_SEC = mvx::ui::namedButton(FRA_XML_DOSYALARI, QStringLiteral("CMD_DOSYA_YERI_SEC"), QStringLiteral("..."));
  {
    auto* g = new QGridLayout(FRA_XML_DOSYALARI);
    int r = 0;
    const auto satir = [&](const QString& metin, QWidget* w) {
      auto* e = new QLabel(metin, FRA_XML_DOSYALARI);
      e->setBuddy(w);
      g->addWidget(e, r, 0);
      g->addWidget(w, r, 1);
      ++r;
    };
    satir(QStringLiteral(" Vergi Dairesi Kodu"), TXT_VERGI_DAIRESI_KODU_);
    satir(QStringLiteral(" Dönem Tipi"), CMB_DONEM_TIPI_);
    satir(QStringLiteral(" Beyanname Kodu"), TXT_BEYANNAME_KODU_);
    satir(QStringLiteral(" Şube No"), TXT_SUBE_NO_);
    satir(QStringLiteral(" Tahakkuk Nedeni (A,B,F,G,H,I)"), TXT_TAHAKKUK_NEDENI_);
    satir(QStringLiteral("Nace Faaliyet Kodu (6 Hane)"), TXT_NACE_FAALIYET_KODU_);
    satir(QStringLiteral("E_Byn Vers.No"), TXT_EBYN_VERSIYON_NO_);
    g->addWidget(CHK_SONRAKI_AY_BEYAN_VAR_, r++, 0, 1, 2);
    auto* e = new QLabel(QStringLiteral("Beyanname Programının Yeri (ebyn Programı)"), FRA_XML_DOSYALARI);
    e->setBuddy(TXT_DOSYA_YERI_);
    g->addWidget(e, r++, 0, 1, 2);
    auto* h = new QHBoxLayout;
    h->addWidget(TXT_DOSYA_YERI_, 1);
    h->addWidget(CMD_DOSYA_YERI_SEC);
    g->addLayout(h, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
  }

  const QString basliklar[] = {QStringLiteral("VERGİ SORUMLUSU"), QStringLiteral("VERGİ SORUMLUSU (BEYANNAME)"),
                               QStringLiteral("BEYANNAMEYİ DÜZENLEYEN")};
  std::array<QGroupBox*, 3> cerceveler{};
  for (int tur = 0; tur < 3; ++tur) {
    auto* c = new QGroupBox(basliklar[tur], this);
    c->setObjectName(QStringLiteral("FRA_KISI_%1").arg(tur));
    cerceveler[size_t(tur)] = c;
    KisiKutulari& k = kisiler_[size_t(tur)];
    k.soyadi = kutu(c, QStringLiteral("TXT_SOYADI_%1").arg(tur), 30);
    k.adi = kutu(c, QStringLiteral("TXT_ADI_%1").arg(tur), 30);
    k.vergiNo = kutu(c, QStringLiteral("TXT_VERGI_SICIL_NO_%1").arg(tur), 10);
    k.tcNo = kutu(c, QStringLiteral("TXT_TC_KIMLIK_NO_%1").arg(tur), 11);
    k.ticaretNo = kutu(c, QStringLiteral("TXT_TICARET_SICIL_NO_%1").arg(tur), 20);
    k.alanKodu = kutu(c, QStringLiteral("TXT_TELEFON_ALAN_KODU_%1").arg(tur), 3);
    k.telefon = kutu(c, QStringLiteral("TXT_TELEFON_%1").arg(tur), 7);
    k.eposta = kutu(c, QStringLiteral("TXT_EPOSTA_ADRESI_%1").arg(tur), 60);
    k.alanKodu->setMaximumWidth(k.alanKodu->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto* g = new QGridLayout(c);
    int r = 0;
    if (tur == 1) {
      for (int i = 0; i < 2; ++i) {
        OPT_VERGI_SORUMLUSU_[size_t(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("Vergi Sorumlusu") : QStringLiteral("Diğer"), c);
        OPT_VERGI_SORUMLUSU_[size_t(i)]->setObjectName(QStringLiteral("OPT_VERGI_SORUMLUSU_%1").arg(i));
      }
      auto* h = new QHBoxLayout;
      h->addWidget(OPT_VERGI_SORUMLUSU_[0]);
      h->addWidget(OPT_VERGI_SORUMLUSU_[1]);
      h->addStretch(1);
      g->addLayout(h, r++, 0, 1, 2);
      g->addWidget(new QLabel(QStringLiteral("Aşağıdaki Bilgileri \"Diğer\" İşaretli ise Giriniz"), c), r++, 0, 1, 2);
    }
    const auto satir = [&](const QString& metin, QWidget* w) {
      auto* e = new QLabel(metin, c);
      e->setBuddy(w);
      g->addWidget(e, r, 0);
      g->addWidget(w, r, 1);
      ++r;
    };
    satir(QStringLiteral(" Soyadı (Ünvanı)"), k.soyadi);
    satir(QStringLiteral(" Adı (Ünvanın devamı)"), k.adi);
    satir(QStringLiteral(" Vergi Sicil No"), k.vergiNo);
    satir(QStringLiteral(" TC. Kimlik No"), k.tcNo);
    satir(QStringLiteral(" Ticaret Sicil No"), k.ticaretNo);
    auto* tel = new QHBoxLayout;
    tel->addWidget(k.alanKodu);
    tel->addWidget(k.telefon, 1);
    auto* e = new QLabel(QStringLiteral(" İrtibat Telefonu"), c);
    e->setBuddy(k.alanKodu);
    g->addWidget(e, r, 0);
    g->addLayout(tel, r++, 1);
    satir(QStringLiteral("EPosta Adresi"), k.eposta);
  }

  auto* not_ = new QLabel(QStringLiteral(
      "İdari Bilgiler Bölümünde Gireceğiniz Bilgileri, Beyanname Programındaki (ebyn Programı) Bilgilere Göre Doldurunuz. "
      "Vergi Sorumlu-T.C. Kimlik No Girilirse Dosya, T.C. Kimlik No'ya Göre Girilmezse Vergi No'ya Göre Oluşturulur."),
      this);
  not_->setWordWrap(true);
  auto* CMD_KAYDET = mvx::ui::namedButton(this, QStringLiteral("CMD_KAYDET"), QStringLiteral("KAYDET"));
  auto* CMD_CIKIS = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));

  auto* ust = new QGridLayout;
  ust->addWidget(FRA_XML_DOSYALARI, 0, 0);
  ust->addWidget(cerceveler[0], 0, 1);
  ust->addWidget(cerceveler[1], 1, 0);
  ust->addWidget(cerceveler[2], 1, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(not_, 1);
  dugmeler->addWidget(CMD_KAYDET);
  dugmeler->addWidget(CMD_CIKIS);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveHandler([this] { return BilgileriKaydet(); });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), CMD_CIKIS);
  davranis_->trackAllChanges();

  connect(CMD_KAYDET, &QPushButton::clicked, this, [this] { BilgileriKaydet(); });
  connect(CMD_CIKIS, &QPushButton::clicked, this, &QWidget::close);
  connect(CMD_DOSYA_YERI_SEC, &QPushButton::clicked, this, [this] {
    if (const std::optional<QString> k = Frm_KlasorSec::Sec(this); k && !k->isEmpty()) TXT_DOSYA_YERI_->setText(*k);
  });

  BilgileriOku();
  genelmodule::CenterForm(this);
}

void Frm_BeyannameBilgileri::BilgileriOku() {
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  CMB_DONEM_TIPI_->clear();
  CMB_DONEM_TIPI_->addItems({QStringLiteral("Aylık"), QStringLiteral("3 Aylık")});
  BeyannameAyarlari::Ayarlar a;
  BildirgeKomutu::Calistir(QStringLiteral("Frm_BeyannameBilgileri:BilgileriOku"),
                  [&] { a = BeyannameAyarlari::Oku(durum().SabitDb); }, this);
  TXT_VERGI_DAIRESI_KODU_->setText(a.vergiDairesiKodu);
  CMB_DONEM_TIPI_->setCurrentIndex(a.donemTipi == 1 ? 1 : 0);
  TXT_BEYANNAME_KODU_->setText(a.beyannameKodu);
  TXT_SUBE_NO_->setText(a.subeNo);
  TXT_TAHAKKUK_NEDENI_->setText(a.tahakkukNedeni);
  CHK_SONRAKI_AY_BEYAN_VAR_->setChecked(a.sonrakiAyBeyanVar);
  TXT_NACE_FAALIYET_KODU_->setText(a.naceKodu);
  TXT_EBYN_VERSIYON_NO_->setText(a.versiyonNo);
  TXT_DOSYA_YERI_->setText(a.dosyaYeri);
  OPT_VERGI_SORUMLUSU_[size_t(a.vergiSorumlusu == 1 ? 1 : 0)]->setChecked(true);
  for (int tur = 0; tur < 3; ++tur) {
    const Module_Ortak::BeyannameKisisi& p = a.kisiler[size_t(tur)];
    KisiKutulari& k = kisiler_[size_t(tur)];
    k.soyadi->setText(p.SOYADI);
    k.adi->setText(p.ADI);
    k.vergiNo->setText(p.VERGI_SICIL_NO);
    k.tcNo->setText(p.TC_KIMLIK_NO);
    k.ticaretNo->setText(p.TICARET_SICIL_NO);
    k.alanKodu->setText(p.TELEFON_ALAN_KODU);
    k.telefon->setText(p.TELEFON_NO);
    k.eposta->setText(p.EPOSTA_ADRESI);
  }
  davranis_->setChanged(false);
}

BeyannameAyarlari::Ayarlar Frm_BeyannameBilgileri::ayarlar() const {
  BeyannameAyarlari::Ayarlar a;
  a.vergiDairesiKodu = TXT_VERGI_DAIRESI_KODU_->text();
  a.donemTipi = CMB_DONEM_TIPI_->currentIndex();
  a.beyannameKodu = TXT_BEYANNAME_KODU_->text();
  a.subeNo = TXT_SUBE_NO_->text();
  a.tahakkukNedeni = TXT_TAHAKKUK_NEDENI_->text();
  a.sonrakiAyBeyanVar = CHK_SONRAKI_AY_BEYAN_VAR_->isChecked();
  a.vergiSorumlusu = OPT_VERGI_SORUMLUSU_[1]->isChecked() ? 1 : 0;
  a.dosyaYeri = TXT_DOSYA_YERI_->text();
  a.versiyonNo = TXT_EBYN_VERSIYON_NO_->text();
  a.naceKodu = TXT_NACE_FAALIYET_KODU_->text();
  for (int tur = 0; tur < 3; ++tur) {
    const KisiKutulari& k = kisiler_[size_t(tur)];
    a.kisiler[size_t(tur)] = {k.tcNo->text(),  k.vergiNo->text(), k.ticaretNo->text(), k.adi->text(),
                              k.soyadi->text(), k.eposta->text(),  k.alanKodu->text(),  k.telefon->text()};
  }
  return a;
}

bool Frm_BeyannameBilgileri::BilgileriKaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const BeyannameAyarlari::Ayarlar a = ayarlar();
  if (const auto red = BeyannameAyarlari::Denetle(a)) {
    mvx::ui::showMessage({*red, QStringLiteral("UYARI"), Icon::Warning, Buttons::Ok, Answer::Ok}, this);
    TXT_VERGI_DAIRESI_KODU_->setFocus();
    return false;
  }
  if (!BildirgeKomutu::Calistir(QStringLiteral("Frm_BeyannameBilgileri:BilgileriKaydet"),
                       [&] { BeyannameAyarlari::Kaydet(durum().SabitDb, a); }, this))
    return false;
  davranis_->setChanged(false);
  return true;
}
