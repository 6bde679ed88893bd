#include "declarations/ekran/frmSskPrimListesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Formlar.h"
#include "declarations/SskPrimListesi.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::GridView;

frmSskPrimListesi::frmSskPrimListesi(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("SSK PRİM LİSTESİ")));
  durum().AcilanFormAdi = kFormAdi;

  cmb_PersonelTuru_ = new QComboBox(this);
  cmb_PersonelTuru_->setObjectName(QStringLiteral("cmb_PersonelTuru"));
  cmb_PersonelTuru_->addItems(SskPrim::TurSecenekleri());
  fraMaas_ = new QGroupBox(QStringLiteral("Maaş Seçenekleri"), this);
  fraMaas_->setObjectName(QStringLiteral("fraMaas"));
  const auto isaret = [](QWidget* sahip, const char* ad, const char16_t* metin) {
    auto* c = new QCheckBox(QString::fromUtf16(metin), sahip);
    c->setObjectName(QString::fromUtf8(ad));
    return c;
  };
  Chk_Maas_ = isaret(fraMaas_, "Chk_Maas", u"Normal Maaş");
  Chk_Maas_->setChecked(true);
  Chk_Kistel_ = isaret(fraMaas_, "Chk_Kıstel", u"Kıstel Maaş");
  chk_EkDers_ = isaret(fraMaas_, "chk_EkDers", u"Ek Ders");
  Chk_FazlaMesai_ = isaret(fraMaas_, "Chk_FazlaMesai", u"Fazla Mesai");
  {
    auto* m = new QGridLayout(fraMaas_);
    m->addWidget(Chk_Maas_, 0, 0);
    m->addWidget(Chk_Kistel_, 0, 1);
    m->addWidget(chk_EkDers_, 1, 0);
    m->addWidget(Chk_FazlaMesai_, 1, 1);
  }
  auto* sFrame5 = new QGroupBox(QStringLiteral("Fark Seçenekleri"), this);
  sFrame5->setObjectName(QStringLiteral("sFrame5"));
  chk_Fark_ = isaret(sFrame5, "chk_Fark", u"Fark Dahil");
  Cmb_Fark_ = new QListWidget(sFrame5);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 4 + 8);
  {
    auto* f = new QVBoxLayout(sFrame5);
    f->addWidget(chk_Fark_);
    f->addWidget(Cmb_Fark_);
  }
  CHK_ONCEKI_DONEM_ = isaret(this, "CHK_ONCEKI_DONEM", u"Ait Olduğu Döneme Bir Önceki Ayı Yaz");

  auto* secim = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  vaSpread1_ = new GridView(secim);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  SskPrim::IzgarayiHazirla(vaSpread1_->sheet());
  vaSpread1_->setVisibleRowsHint(16);
  (new QVBoxLayout(secim))->addWidget(vaSpread1_);
  auto* Cmd_Isaretli = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  auto* Cmd_Isaretsiz = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  auto* Cmd_Print = mvx::ui::namedButton(this, QStringLiteral("Cmd_Print"), QStringLiteral("&Liste Al"));
  auto* cmdOnay = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  auto* Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  auto* sol = new QVBoxLayout;
  auto* tur = new QHBoxLayout;
  auto* etiket = new QLabel(QStringLiteral(" Personel Türü"), this);
  etiket->setBuddy(cmb_PersonelTuru_);
  tur->addWidget(etiket);
  tur->addWidget(cmb_PersonelTuru_, 1);
  sol->addLayout(tur);
  sol->addWidget(fraMaas_);
  sol->addWidget(sFrame5);
  sol->addWidget(CHK_ONCEKI_DONEM_);
  sol->addStretch(1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(Cmd_Isaretli);
  dugmeler->addWidget(Cmd_Isaretsiz);
  dugmeler->addStretch(1);
  dugmeler->addWidget(Cmd_Print);
  dugmeler->addWidget(cmdOnay);
  dugmeler->addWidget(Cmd_Cikis);
  auto* sag = new QVBoxLayout;
  sag->addWidget(secim, 1);
  sag->addLayout(dugmeler);
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(sol);
  ana->addLayout(sag, 1);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindKey(Qt::Key_F7, Cmd_Print);
  davranis_->bindCaptionKeys();
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { Cmd_Print_Click(); });
  connect(cmdOnay, &QPushButton::clicked, this, [this] { OnaySecimiAc(kFormAdi, haklar_)(this); });
  connect(Cmd_Isaretli, &QPushButton::clicked, this, [this] { vaSpread1_->sheet().setText(-1, 4, QStringLiteral("1")); });
  connect(Cmd_Isaretsiz, &QPushButton::clicked, this, [this] { vaSpread1_->sheet().setText(-1, 4, QStringLiteral("0")); });
  for (QCheckBox* c : {Chk_Maas_, Chk_Kistel_, chk_EkDers_, Chk_FazlaMesai_, chk_Fark_})
    connect(c, &QCheckBox::clicked, this, [this] { PersonelListele(); });
  connect(cmb_PersonelTuru_, &QComboBox::activated, this, [this](int i) {
    fraMaas_->setVisible(i == 0 || i >= 3);
    PersonelListele();
  });
  connect(vaSpread1_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1 && col <= 3) vaSpread1_->sheet().sortRows({{col}});
  });
  connect(vaSpread1_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->key() != Qt::Key_Space) return;
    mvx::grid::Sheet& s = vaSpread1_->sheet();
    const int r = vaSpread1_->activeRow();
    if (r < 1 || r > s.maxRows()) return;
    s.setText(r, 4, s.text(r, 4) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
    if (r < s.maxRows()) vaSpread1_->setActiveCell(r + 1, 1);
    *handled = true;
  });

  cmb_PersonelTuru_->setCurrentIndex(0);
  if (durum().SadeMenuKullan) {
    cmb_PersonelTuru_->setEnabled(false);
    Chk_Maas_->setChecked(false);
    chk_EkDers_->setChecked(true);
  }
  BildirgeKomutu::Calistir(QStringLiteral("frmSskPrimListesi"), [&] {
    genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem);
  }, this);
  PersonelListele();
  resize(1250, 660);
  genelmodule::CenterForm(this);
}

void frmSskPrimListesi::PersonelListele() {
  BildirgeKomutu::Calistir(QStringLiteral("PersonelListele"), [&] {
    mvx::ui::BusyCursor kum;
    SskPrim::Secim s;
    s.tur = cmb_PersonelTuru_->currentIndex();
    s.maas = Chk_Maas_->isChecked();
    s.kistel = Chk_Kistel_->isChecked();
    s.ekDers = chk_EkDers_->isChecked();
    s.fazlaMesai = Chk_FazlaMesai_->isChecked();
    s.fark = chk_Fark_->isChecked();
    for (int i = 0; i < Cmb_Fark_->count(); ++i)
      if (Cmb_Fark_->item(i)->isSelected()) s.farkNolari << Cmb_Fark_->item(i)->text().mid(4, 2).trimmed().toInt();
    SskPrim::PersonelListele(durum().donem, s, vaSpread1_->sheet());
    listelenen_ = s;
  }, this);
}

void frmSskPrimListesi::Cmd_Print_Click() {
  if (vaSpread1_->sheet().maxRows() == 0) return;
  SskPrim::ListeBilgisi b;
  b.kurumAdi = durum().AktifKurumAdi;
  b.donem = SskPrim::DonemMetni(durum().AktifAy, durum().donem.yil(), CHK_ONCEKI_DONEM_->isChecked());
  b.tarih = QDate::currentDate();
  b.onaylar = genelmodule::OnayBilgileriniYukle(durum().donem, kFormAdi);
  b.kaynaklar = listelenen_;
  BildirgeKomutu::Calistir(QStringLiteral("ArSskPrimListesi"), [&] {
    ArSskPrimListesi liste(vaSpread1_->sheet(), durum().donem, b);
    rpt::ReportViewer::exec(liste, this);
  }, this);
}
