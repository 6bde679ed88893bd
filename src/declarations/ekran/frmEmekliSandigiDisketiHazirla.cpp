#include "declarations/ekran/frmEmekliSandigiDisketiHazirla.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/FrmKlasorSec.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;

frmEmekliSandigiDisketiHazirla::frmEmekliSandigiDisketiHazirla(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().AcilanFormAdi = kFormAdi;

  auto* liste = new QGroupBox(QStringLiteral("Liste Bilgileri"), this);
  txtDosyaAdi_ = new QLineEdit(liste);
  txtDosyaAdi_->setObjectName(QStringLiteral("txtDosyaAdi"));
  txtDosyaAdi_->setMaxLength(20);
  txtDosyaDizini_ = new QLineEdit(liste);
  txtDosyaDizini_->setObjectName(QStringLiteral("txtDosyaDizini"));
  txtDosyaDizini_->setMaxLength(100);
  auto* CmdSec = mvx::ui::namedButton(liste, QStringLiteral("CmdSec"), QStringLiteral("..."));
  CmdSec->setFixedWidth(CmdSec->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
  {
    auto* g = new QGridLayout(liste);
    g->addWidget(new QLabel(QStringLiteral(" Dosya Adı"), liste), 0, 0);
    g->addWidget(txtDosyaAdi_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral(".TXT"), liste), 0, 2);
    g->addWidget(new QLabel(QStringLiteral(" Dosyanın Yeri"), liste), 1, 0);
    g->addWidget(txtDosyaDizini_, 1, 1);
    g->addWidget(CmdSec, 1, 2);
  }

  auto* maas = new QGroupBox(QStringLiteral("Maaş Seçenekleri"), this);
  Option2_ = new QRadioButton(QStringLiteral("01.10.2008 Öncesi Memurlar"), maas);
  Option2_->setObjectName(QStringLiteral("Option2"));
  Option1_ = new QRadioButton(QStringLiteral("01.10.2008 Sonrası Memurlar"), maas);
  Option1_->setObjectName(QStringLiteral("Option1"));
  Option1_->setChecked(true);
  const auto isaret = [&](const char* ad, const char16_t* metin, bool on) {
    auto* c = new QCheckBox(QString::fromUtf16(metin), maas);
    c->setObjectName(QString::fromUtf8(ad));
    c->setChecked(on);
    return c;
  };
  Chk_Maas_ = isaret("Chk_Maas", u"Normal Maaş Dahil", true);
  Chk_Kistel_ = isaret("Chk_Kıstel", u"Kıstel Dahil", false);
  chk_Terfi_ = isaret("chk_Terfi", u"Terfi Dahil", false);
  auto* fark = new QGroupBox(QStringLiteral("Fark Seçenekleri"), maas);
  chk_Fark_ = new QCheckBox(QStringLiteral("Fark Dahil"), fark);
  chk_Fark_->setObjectName(QStringLiteral("chk_Fark"));
  Cmb_Fark_ = new QListWidget(fark);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 4 + 8);
  {
    auto* f = new QVBoxLayout(fark);
    f->addWidget(chk_Fark_);
    f->addWidget(Cmb_Fark_);
    auto* m = new QVBoxLayout(maas);
    for (QWidget* w : std::initializer_list<QWidget*>{Option2_, Option1_, Chk_Maas_, Chk_Kistel_, chk_Terfi_, fark})
      m->addWidget(w);
    m->addStretch(1);
  }

  auto* secim = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  vspPersonel_ = new GridView(secim);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  {
    mvx::grid::Sheet& s = vspPersonel_->sheet();
    s.setMaxCols(7);
    const QStringList b{QStringLiteral("No"),           QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                        QStringLiteral("Seç"),          QStringLiteral("Saymanlık No"),        QStringLiteral("Vergi No"),
                        QStringLiteral("soyadi adi")};
    for (int c = 1; c <= 7; ++c) s.setText(0, c, b[c - 1]);
    s.setFormat(CellRange::all(), CellFormat::staticText());
    s.setFormat(CellRange::column(4), CellFormat::check());
    s.setColHidden(7, true);
    vspPersonel_->setVisibleRowsHint(16);
    auto* v = new QVBoxLayout(secim);
    v->addWidget(vspPersonel_);
  }
  auto* Cmd_Isaretli = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  auto* Cmd_Isaretsiz = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  auto* CmdDisketHazirla = mvx::ui::namedButton(this, QStringLiteral("CmdDisketHazirla"), QStringLiteral("XML Dosyası Hazırla"));
  auto* Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  auto* sol = new QVBoxLayout;
  sol->addWidget(liste);
  sol->addWidget(maas, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(Cmd_Isaretli);
  dugmeler->addWidget(Cmd_Isaretsiz);
  dugmeler->addStretch(1);
  dugmeler->addWidget(CmdDisketHazirla);
  dugmeler->addWidget(Cmd_Cikis);
  auto* sag = new QVBoxLayout;
  sag->addWidget(secim, 1);
  sag->addLayout(dugmeler);
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(sol);
  ana->addLayout(sag, 1);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::reject);
  connect(CmdDisketHazirla, &QPushButton::clicked, this, [this] { CmdDisketHazirla_Click(); });
  connect(Cmd_Isaretli, &QPushButton::clicked, this, [this] { vspPersonel_->sheet().setText(-1, 4, QStringLiteral("1")); });
  connect(Cmd_Isaretsiz, &QPushButton::clicked, this, [this] { vspPersonel_->sheet().setText(-1, 4, QStringLiteral("0")); });
  for (QRadioButton* o : {Option1_, Option2_})
    connect(o, &QRadioButton::clicked, this, [this] { PersonelYukle(); });
  connect(CmdSec, &QPushButton::clicked, this, [this] {
    if (const std::optional<QString> k = Frm_KlasorSec::Sec(this); k && !k->isEmpty()) txtDosyaDizini_->setText(*k);
  });
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1 && col <= 3) vspPersonel_->sheet().sortRows({{col}});
  });
  connect(vspPersonel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->key() != Qt::Key_Space) return;
    mvx::grid::Sheet& s = vspPersonel_->sheet();
    const int r = vspPersonel_->activeRow();
    if (r < 1 || r > s.maxRows()) return;
    s.setText(r, 4, s.text(r, 4) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
    if (r < s.maxRows()) vspPersonel_->setActiveCell(r + 1, 1);
    *handled = true;
  });

  BildirgeKomutu::Calistir(QStringLiteral("frmEmekliSandigiDisketiHazirla"), [&] {
    PersonelYukle();
    genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem);
    const EmekliKesenek::Ayarlar a = EmekliKesenek::AyarlariOku(durum().ProgramYolu, durum().AktifKurumNo);
    txtDosyaAdi_->setText(a.dosyaAdi);
    txtDosyaDizini_->setText(a.dosyaDizini);
  }, this);
  resize(1200, 660);
  genelmodule::CenterForm(this);
}

void frmEmekliSandigiDisketiHazirla::PersonelYukle() {
  BildirgeKomutu::Calistir(QStringLiteral("PersonelYukle"), [&] {
    const QList<EmekliKesenek::Kisi> l = EmekliKesenek::PersonelYukle(durum().donem, Option1_->isChecked());
    mvx::grid::Sheet& s = vspPersonel_->sheet();
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(int(l.size()));
    for (int i = 0; i < l.size(); ++i)
      s.setTexts(i + 1, 1, {QString::number(l[i].no), l[i].adSoyad, l[i].gorev, QStringLiteral("1"), l[i].saymanlikNo,
                            l[i].vergiNo, l[i].soyadAd});
  }, this);
}

EmekliKesenek::Secim frmEmekliSandigiDisketiHazirla::Secim() const {
  EmekliKesenek::Secim s;
  s.sonrasi = Option1_->isChecked();
  s.maas = Chk_Maas_->isChecked();
  s.kistel = Chk_Kistel_->isChecked();
  s.terfi = chk_Terfi_->isChecked();
  s.fark = chk_Fark_->isChecked();
  for (const QListWidgetItem* o : Cmb_Fark_->selectedItems()) s.farkNolari << o->text().mid(4, 2).trimmed().toInt();
  s.dosyaAdi = txtDosyaAdi_->text();
  s.dosyaDizini = txtDosyaDizini_->text();
  return s;
}

bool frmEmekliSandigiDisketiHazirla::CmdDisketHazirla_Click() {
  if (!BildirgeKomutu::Calistir(QStringLiteral("AyarlariYaz"), [&] {
        EmekliKesenek::AyarlariYaz(durum().ProgramYolu, durum().AktifKurumNo,
                                   {txtDosyaAdi_->text(), txtDosyaDizini_->text()});
      }, this))
    return false;
  const EmekliKesenek::Secim s = Secim();
  if (const QString red = EmekliKesenek::Denetle(s); !red.isEmpty()) {
    mvx::ui::showMessage({red, QStringLiteral("Uyarı"), mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok}, this);
    return false;
  }
  QList<qint32> nolar;
  const mvx::grid::Sheet& g = vspPersonel_->sheet();
  for (int r = 1; r <= g.maxRows(); ++r)
    if (g.text(r, 4) == u"1") nolar << qint32(g.number(r, 1));
  QString yol;
  {
    mvx::ui::BusyCursor kum;
    if (!BildirgeKomutu::Calistir(QStringLiteral("EmekliKesenekDosyasiHazirla"),
                                  [&] { yol = EmekliKesenek::Yaz(durum().donem, s, nolar); }, this))
      return false;
  }
  mvx::ui::showMessage({EmekliKesenek::TamamMesaji(yol), QString(), mvx::ui::Icon::None, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                       this);
  return true;
}
