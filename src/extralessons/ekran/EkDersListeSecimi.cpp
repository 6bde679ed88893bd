#include "extralessons/ekran/EkDersListeSecimi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace Module_EkDers;

namespace EkDersEkrani {

ListeSecimFormu::ListeSecimFormu(const EkranIstegi& istek, const QString& ad, const QString& baslik, bool gorevYeri,
                                 const QString& saatBasligi, const QString& cikisAdi)
    : QDialog(istek.sahip), istek_(istek), komutlar_(this), gorevYeri_(gorevYeri) {
  setObjectName(ad);
  setWindowTitle(genelmodule::FormCaption(baslik));
  const auto kutu = [](QWidget* sahip, const char* ad, const char* yazi) {
    auto* k = new QCheckBox(QString::fromUtf8(yazi), sahip);
    k->setObjectName(QString::fromLatin1(ad));
    k->setChecked(true);
    return k;
  };

  FRA_PERSONEL_TURU = new QGroupBox(QStringLiteral("Personel Türü"), this);
  FRA_PERSONEL_TURU->setObjectName(QStringLiteral("FRA_PERSONEL_TURU"));
  CHK_NORMAL_MEMUR = kutu(FRA_PERSONEL_TURU, "CHK_NORMAL_MEMUR", "Normal Memur");
  CHK_NORMAL_SGKLI_UCRETLI = kutu(FRA_PERSONEL_TURU, "CHK_NORMAL_SGKLI_UCRETLI", "Normal SGK'lı Ücretli");
  CHK_EMEKLI_SGKLI_UCRETLI = kutu(FRA_PERSONEL_TURU, "CHK_EMEKLI_SGKLI_UCRETLI", "Emekli SGK'lı Ücretli");
  CHK_NORMAL_SGKLI_SOZLESMELI = kutu(FRA_PERSONEL_TURU, "CHK_NORMAL_SGKLI_SOZLESMELI", "Normal SGK'lı Sözleşmeli");
  TXT_PERSONEL_SAYISI = new QLineEdit(FRA_PERSONEL_TURU);
  TXT_PERSONEL_SAYISI->setObjectName(QStringLiteral("TXT_PERSONEL_SAYISI"));
  TXT_PERSONEL_SAYISI->setReadOnly(true);
  TXT_PERSONEL_SAYISI->setAlignment(Qt::AlignRight);
  TXT_PERSONEL_SAYISI->setMaximumWidth(TXT_PERSONEL_SAYISI->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
  auto* lSayi = new QLabel(QStringLiteral(" Personel Sayısı"), FRA_PERSONEL_TURU);
  lSayi->setBuddy(TXT_PERSONEL_SAYISI);
  auto* tg = new QGridLayout(FRA_PERSONEL_TURU);
  tg->addWidget(CHK_NORMAL_MEMUR, 0, 0, Qt::AlignLeft);
  tg->addWidget(CHK_NORMAL_SGKLI_UCRETLI, 0, 1, Qt::AlignLeft);
  tg->addWidget(CHK_EMEKLI_SGKLI_UCRETLI, 1, 0, Qt::AlignLeft);
  tg->addWidget(CHK_NORMAL_SGKLI_SOZLESMELI, 1, 1, Qt::AlignLeft);
  auto* sayiSatiri = new QHBoxLayout;
  sayiSatiri->addWidget(lSayi);
  sayiSatiri->addWidget(TXT_PERSONEL_SAYISI);
  sayiSatiri->addStretch(1);
  tg->addLayout(sayiSatiri, 2, 0, 1, 2);

  FRA_AY_SECIMI = new QGroupBox(this);
  FRA_AY_SECIMI->setObjectName(QStringLiteral("FRA_AY_SECIMI"));
  auto* ayg = new QGridLayout(FRA_AY_SECIMI);
  for (int i = 0; i < 2; ++i) {
    OPT_ISLEM_AYI[std::size_t(i)] = new QRadioButton(FRA_AY_SECIMI);
    OPT_ISLEM_AYI[std::size_t(i)]->setObjectName(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i));
    ayg->addWidget(OPT_ISLEM_AYI[std::size_t(i)], 0, i, Qt::AlignLeft);
    connect(OPT_ISLEM_AYI[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { ayriAySec(i); });
  }
  LBL_GECEN_YIL = new QLabel(FRA_AY_SECIMI);
  LBL_GECEN_YIL->setObjectName(QStringLiteral("LBL_GECEN_YIL"));
  LBL_GECEN_YIL->setWordWrap(true);
  ayg->addWidget(LBL_GECEN_YIL, 1, 0, 1, 2);
  FRA_AY_SECIMI->hide();
  LBL_GECEN_YIL->hide();

  SPR_PERSONEL = new GridView(this);
  SPR_PERSONEL->setObjectName(QStringLiteral("SPR_PERSONEL"));
  SPR_PERSONEL->setVisibleRowsHint(16);
  SPR_PERSONEL->setMinimumHeight(SPR_PERSONEL->fontMetrics().height() * 20);
  picPersonel = IsaretResimleri(this, SPR_PERSONEL, kSec);
  SPR_EK_DERSLER = new GridView(this);
  SPR_EK_DERSLER->setObjectName(QStringLiteral("SPR_EK_DERSLER"));
  SPR_EK_DERSLER->setVisibleRowsHint(8);

  FRA_LISTE_PARAMETRELERI = new QGroupBox(QStringLiteral("Liste Parametreleri"), this);
  FRA_LISTE_PARAMETRELERI->setObjectName(QStringLiteral("FRA_LISTE_PARAMETRELERI"));
  parametreler_ = new QVBoxLayout(FRA_LISTE_PARAMETRELERI);
  TXT_LISTE_TARIHI = new mvx::ui::MaskedDateEdit(FRA_LISTE_PARAMETRELERI);
  TXT_LISTE_TARIHI->setObjectName(QStringLiteral("TXT_LISTE_TARIHI"));
  TXT_LISTE_TARIHI->setLeaveTest(true);
  TXT_LISTE_TARIHI->setDate(QDate::currentDate());
  auto* lTarih = new QLabel(QStringLiteral(" Liste Tarihi"), FRA_LISTE_PARAMETRELERI);
  lTarih->setBuddy(TXT_LISTE_TARIHI);
  auto* tarihSatiri = new QHBoxLayout;
  tarihSatiri->addWidget(lTarih);
  tarihSatiri->addWidget(TXT_LISTE_TARIHI);
  tarihSatiri->addStretch(1);
  parametreler_->addLayout(tarihSatiri);
  OPT_BRANS = new QRadioButton(QStringLiteral("Branşı Çıksın"), FRA_LISTE_PARAMETRELERI);
  OPT_BRANS->setObjectName(QStringLiteral("OPT_BRANS"));
  OPT_BRANS->setChecked(true);
  OPT_GOREV = new QRadioButton(QStringLiteral("Görev Çıksın"), FRA_LISTE_PARAMETRELERI);
  OPT_GOREV->setObjectName(QStringLiteral("OPT_GOREV"));
  auto* bransSatiri = new QHBoxLayout;
  bransSatiri->addWidget(OPT_BRANS);
  bransSatiri->addWidget(OPT_GOREV);
  bransSatiri->addStretch(1);
  parametreler_->addLayout(bransSatiri);

  CMD_ONAY = mvx::ui::namedButton(this, QStringLiteral("CMD_ONAY"), QStringLiteral("ONAY SEÇİMİ"));
  CMD_YAZDIR = mvx::ui::namedButton(this, QStringLiteral("CMD_YAZDIR"), QStringLiteral("YAZDIR"));
  CMD_CIKIS = mvx::ui::namedButton(this, cikisAdi, QStringLiteral("ÇIKIŞ"));

  sol_ = new QVBoxLayout;
  sol_->addWidget(FRA_PERSONEL_TURU);
  sol_->addWidget(FRA_AY_SECIMI);
  sol_->addWidget(SPR_EK_DERSLER, 1);
  sol_->addWidget(FRA_LISTE_PARAMETRELERI);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(CMD_ONAY);
  dugmeler->addWidget(CMD_YAZDIR);
  dugmeler->addWidget(CMD_CIKIS);
  auto* sag = new QVBoxLayout;
  sag->addWidget(SPR_PERSONEL, 1);
  auto* altSatir = new QHBoxLayout;
  altSatir->addWidget(picPersonel);
  altSatir->addStretch(1);
  altSatir->addLayout(dugmeler);
  sag->addLayout(altSatir);
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(sol_);
  ana->addLayout(sag, 1);

  // The person list: the tick is the one cell a user changes.
  Sheet& p = SPR_PERSONEL->sheet();
  {
    Sheet::UpdateBatch toplu(p);
    p.setMaxCols(saatSutunu());
    QStringList basliklar = {QStringLiteral("."),           QStringLiteral("No"),     QStringLiteral("T.C. Kimlik No"),
                             QStringLiteral("Adı Soyadı"),  QStringLiteral("Master/ Doktora"),
                             QStringLiteral("Görevi"),      QStringLiteral("Branşı"), QStringLiteral("Personel Türü")};
    if (gorevYeri_) basliklar << QStringLiteral("Görev Yeri");
    basliklar << saatBasligi;
    for (int c = 1; c <= basliklar.size(); ++c) p.setText(0, c, basliklar[c - 1]);
    p.setFormat(CellRange::column(kSec), CellFormat::check());
    p.setFormat(CellRange::column(kNo), CellFormat::integer());
    p.setFormat(CellRange::column(saatSutunu()), CellFormat::integer());
    p.setLocked(CellRange::columns(kNo, saatSutunu()), true);
    p.setColWidth(kAdSoyad, 20);
  }

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(istek.haklar.yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), CMD_CIKIS);
  connect(CMD_CIKIS, &QPushButton::clicked, this, &QDialog::close);
  connect(CMD_YAZDIR, &QPushButton::clicked, this, [this] { CMD_YAZDIR_Click(); });
  const std::function<void(QWidget*)> onay = OnaySecimiAc(ad, istek.haklar);
  connect(CMD_ONAY, &QPushButton::clicked, this, [this, onay] { onay(this); });
  for (QCheckBox* k : {CHK_NORMAL_MEMUR, CHK_NORMAL_SGKLI_UCRETLI, CHK_EMEKLI_SGKLI_UCRETLI, CHK_NORMAL_SGKLI_SOZLESMELI})
    connect(k, &QCheckBox::clicked, this, [this] {
      if (!yukleniyor_) komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
    });
}

ListeSecimFormu::~ListeSecimFormu() {
  for (GridView* g : {SPR_PERSONEL, SPR_EK_DERSLER}) g->disconnect(this);
}

void ListeSecimFormu::EkranAc() {
  yukleniyor_ = true;
  const Donem& donem = durum().donem;
  if (SadeMenuden(istek_.sahip)) {
    for (QCheckBox* k : {CHK_NORMAL_MEMUR, CHK_NORMAL_SGKLI_SOZLESMELI}) {
      k->setChecked(false);
      k->setEnabled(false);
    }
    CHK_NORMAL_SGKLI_UCRETLI->setChecked(true);
    CHK_EMEKLI_SGKLI_UCRETLI->setChecked(true);
  }
  komutlar_.calistir(QStringLiteral("EkranAc"), [&] {
    gecenYil_ = std::make_unique<GecenYilVeritabani>(donem);
    kurulum_ = EkDersAyiniYukle(donem, donem.Ay);
    ayTurSayisi_ = int(kurulum_.Turler.size());
  });
  if (AyriHesaplanir(donem)) {
    const int ayri = donem.Ay == 1 ? 12 : 6;
    OPT_ISLEM_AYI[0]->setText(Module_Ortak::AyAdiGetir(ayri));
    OPT_ISLEM_AYI[1]->setText(Module_Ortak::AyAdiGetir(donem.Ay));
    FRA_AY_SECIMI->show();
    const bool aralikOlur = donem.Ay == 7 || (gecenYil_ && gecenYil_->db());
    OPT_ISLEM_AYI[0]->setEnabled(aralikOlur);
    if (!aralikOlur) {
      LBL_GECEN_YIL->setText(QStringLiteral("%1 yılının bordro veritabanı yok: ARALIK kısmı listelenemez.")
                                 .arg(gecenYil_ ? gecenYil_->yil() : donem.yil() - 1));
      LBL_GECEN_YIL->show();
    }
    ayriAySec(aralikOlur ? 0 : 1);
  } else {
    kurulumYuklendi();
    komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
  }
  yukleniyor_ = false;
  davranis_->centerOverMainWindow();
}

void ListeSecimFormu::ayriAySec(int secim) {
  const Donem& donem = durum().donem;
  OPT_ISLEM_AYI[std::size_t(secim)]->setChecked(true);
  const int sonuc = secim == 0 ? (donem.Ay == 1 ? kAralikKismi : kHaziranKismi) : donem.Ay;
  komutlar_.calistir(QStringLiteral("EKDERS_TANIMLARI_DOLDUR"), [&] {
    kurulum_ = EkDersAyiniYukle(donem, sonuc, gecenYil_ ? gecenYil_->db() : nullptr);
  });
  kurulumYuklendi();
  komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
}

void ListeSecimFormu::PERSONELLERI_GOSTER() {
  const std::set<int> turler =
      BordroTurleri(CHK_NORMAL_MEMUR->isChecked(), CHK_NORMAL_SGKLI_UCRETLI->isChecked(),
                    CHK_EMEKLI_SGKLI_UCRETLI->isChecked(), CHK_NORMAL_SGKLI_SOZLESMELI->isChecked());
  if (turler.empty()) {
    mvx::ui::showMessage({QStringLiteral("LÜTFEN PERSONEL TÜRÜ SEÇİNİZ."), QStringLiteral("UYARI"),
                          mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok});
    return;
  }
  mvx::ui::BusyCursor bekle;
  const Donem& donem = durum().donem;
  const std::vector<BordroKisisi> l =
      kurulum_.Ay > 0 ? BordroKisileri(donem.BordroDb, donem.Ay, kurulum_.Ay, turler) : std::vector<BordroKisisi>{};
  Sheet& s = SPR_PERSONEL->sheet();
  {
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    s.setMaxRows(int(l.size()));
    for (std::size_t i = 0; i < l.size(); ++i) {
      const int r = int(i) + 1;
      const BordroKisisi& k = l[i];
      s.setText(r, kSec, QStringLiteral("1"));
      s.setText(r, kNo, QString::number(k.No));
      s.setText(r, kTc, k.TcKimlikNo);
      s.setText(r, kAdSoyad, k.AdSoyad);
      s.setText(r, kMasterDoktora, k.MasterDoktora);
      s.setText(r, kGorevi, k.Gorevi);
      s.setText(r, kBransi, k.Bransi);
      s.setText(r, kTurAdi, k.PersonelTuruAdi);
      if (gorevYeri_) s.setText(r, yerSutunu(), k.GorevYeri);
      s.setText(r, saatSutunu(), QString::number(k.SaatToplami));
    }
  }
  TXT_PERSONEL_SAYISI->setText(QString::number(l.size()));
  listelendi();
}

std::vector<BordroKisisi> ListeSecimFormu::listelenenler() const {
  const Sheet& s = SPR_PERSONEL->sheet();
  std::vector<BordroKisisi> l;
  l.reserve(std::size_t(s.maxRows()));
  for (int r = 1; r <= s.maxRows(); ++r) {
    BordroKisisi k;
    k.Secili = s.isTicked(r, kSec);
    k.No = s.text(r, kNo).toInt();
    k.TcKimlikNo = s.text(r, kTc);
    k.AdSoyad = s.text(r, kAdSoyad);
    k.MasterDoktora = s.text(r, kMasterDoktora);
    k.Gorevi = s.text(r, kGorevi);
    k.Bransi = s.text(r, kBransi);
    k.PersonelTuruAdi = s.text(r, kTurAdi);
    if (gorevYeri_) k.GorevYeri = s.text(r, yerSutunu());
    k.SaatToplami = s.text(r, saatSutunu()).toInt();
    l.push_back(std::move(k));
  }
  return l;
}

EkDersBordroSecimi ListeSecimFormu::secim() const {
  EkDersBordroSecimi s = BordroSecimiHazirla(durum().donem, kurulum_, objectName());
  s.Kisiler = listelenenler();
  s.BransCiksin = OPT_BRANS->isChecked();
  s.ListeTarihi = TXT_LISTE_TARIHI->date().value_or(QDate());
  return s;
}

void ListeSecimFormu::onizle(rpt::Report& rapor) {
  if (onizleyici_)
    onizleyici_(rapor, this);
  else
    rpt::ReportViewer::exec(rapor, this);
}

}  // namespace EkDersEkrani
