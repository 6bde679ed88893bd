/*
 * Builds the order dialog in code and ties its controls to one Harcama::HarcamaTalimati, held in
 * t_. Ac loads that order first, the constructor has olustur create the controls and connections,
 * and a preset, if given, is then applied and calculated. From there control runs in a loop: a
 * handler writes the user's choice into t_, then turleriGoster, sekmeyiGoster or toplamlariGoster
 * reads the result back into the controls. The grids work on sheets that belong to the order,
 * while the three document text boxes are copied over by belgeKutulariniAl. The flag yukleniyor_
 * keeps the program's own changes to the controls from being taken for the user's.
 */
#include "vouchers/ekran/Frm_Harcama_Talimati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "common/ekran/ListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/WindowPlacement.h"
#include "vouchers/AR_Harcama_Talimati.h"

using namespace EkranOrtak;
using Harcama::Tur;
namespace ui = mvx::ui;

// The order is loaded before any widget exists, because the constructor and olustur use t_ without
// testing it. When the load throws inside the command, t stays empty and the test after it ends
// the opening.
Frm_Harcama_Talimati* Frm_Harcama_Talimati::Ac(const EkranHaklari& haklar, std::optional<Harcama::OnAyar> onAyar,
                                               QWidget* parent) {
  std::unique_ptr<Harcama::HarcamaTalimati> t;
  Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:Form_Load"), [&] {
    t = std::make_unique<Harcama::HarcamaTalimati>(durum().donem, QDate::currentDate());
  }, Komut::HataDavranisi::DevamEdilebilir, parent);
  if (!t) return nullptr;
  return new Frm_Harcama_Talimati(haklar, std::move(t), std::move(onAyar), parent);
}

// The order of the steps matters: olustur needs t_ filled, the key bindings need the buttons
// olustur creates, and the handlers must stay quiet until the controls show the loaded state. The
// load warnings come before the preset, so the user reads them before a calculation starts.
Frm_Harcama_Talimati::Frm_Harcama_Talimati(const EkranHaklari& haklar, std::unique_ptr<Harcama::HarcamaTalimati> talimat,
                                           std::optional<Harcama::OnAyar> onAyar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), t_(std::move(talimat)) {
  setObjectName(QStringLiteral("Frm_Harcama_Talimati"));
  setWindowTitle(QStringLiteral("HARCAMA TALİMATI"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  // The exit button has no member of its own and is found by its object name, so this must follow
  // olustur, and a renamed button would leave Escape bound to a null pointer.
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), findChild<QPushButton*>(QStringLiteral("CmdExit")));
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  // From here the guarded handlers of the group grid, the tab list and the amount cells act on the
  // order. Lowered any earlier, the filling of the controls would count as input.
  yukleniyor_ = false;
  if (!t_->uyarilar().isEmpty()) ui::warning(t_->uyarilar().join(u'\n'), QStringLiteral("Uyarı"), this);
  // OnAyarla changes the order alone, so the ticks and the tab are shown again before the
  // calculation, which then fills the totals.
  if (onAyar) {
    t_->OnAyarla(*onAyar);
    turleriGoster();
    sekmeyiGoster();
    CMD_HESAPLA_Click();
  }
}

// Defined here and not in the header, where ListeSecimi is only declared: the unique_ptr member
// needs the complete type to delete it.
Frm_Harcama_Talimati::~Frm_Harcama_Talimati() = default;

// Creates the controls, lays them out and connects them. It runs once, from the constructor, and
// takes the starting values from the order; where a starting value is set before its connect,
// setting it does not write back into the order.
void Frm_Harcama_Talimati::olustur() {
  Harcama::HarcamaTalimati& t = *t_;

  // The group area under its heading tab.
  SSTAB_BASLIK = new QTabWidget(this);
  SSTAB_BASLIK->setObjectName(QStringLiteral("SSTAB_BASLIK"));
  SPR_PERSONEL_TURU = new mvx::grid::GridView;
  SPR_PERSONEL_TURU->setObjectName(QStringLiteral("SPR_PERSONEL_TURU"));
  // The grid is given a pointer to the order's own sheet, so nothing in this form copies group
  // rows between the two.
  SPR_PERSONEL_TURU->setSheet(&t.grup());
  SPR_PERSONEL_TURU->setVisibleRowsHint(Harcama::kGrupSayisi);
  SSTAB_BASLIK->addTab(SPR_PERSONEL_TURU, QStringLiteral("PERSONEL TÜRÜ"));

  // The payment kinds.
  QGroupBox* fraMaas = Cerceve(this, QStringLiteral("fraMaas"), QString());
  auto* gm = new QGridLayout(fraMaas);
  int i = 0;
  for (const Harcama::TurBilgisi& b : Harcama::Turler()) {
    QCheckBox* k = Kutu(fraMaas, QString::fromLatin1(b.kutu), QString::fromUtf8(b.baslik), t.isaretli(b.tur));
    // The letter ı is outside Latin-1, so the name built by fromLatin1 cannot contain it; this box
    // gets its name a second time from a Unicode literal.
    if (b.tur == Tur::Kistel) k->setObjectName(QStringLiteral("Chk_Kıstel"));
    // The slot is the number of the kind, not the position in the list, and turleriGoster finds
    // the box by the same number.
    turKutulari_[size_t(b.tur)] = k;
    // Fills the frame column by column, five boxes to a column: the box with i = 7 goes to row 2,
    // column 1.
    gm->addWidget(k, i % 5, i / 5, Qt::AlignLeft);
    ++i;
    const Tur tur = b.tur;
    // The tick goes to the order first and every box is then read back from it, so the boxes show
    // what the order decided and not just what was clicked. The tab is shown again for the same
    // reason.
    connect(k, &QCheckBox::clicked, this, [this, tur](bool isaretli) {
      t_->isaretle(tur, isaretli);
      turleriGoster();
      sekmeyiGoster();
    });
  }
  QGroupBox* sFrame5 = Cerceve(this, QStringLiteral("sFrame5"), QStringLiteral("Fark Seçenekleri"));
  auto* lf = new QVBoxLayout(sFrame5);
  Cmb_Fark = new QListWidget(sFrame5);
  Cmb_Fark->setObjectName(QStringLiteral("Cmb_Fark"));
  Cmb_Fark->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark->addItems(t.farkAylari());
  // This must come before the connect below. That handler writes the state of the whole list, so
  // the first setSelected(true) would store false for the later months before their own ticks had
  // been read. A month beyond the end of farkSecili counts as not selected.
  for (int f = 0; f < Cmb_Fark->count(); ++f) Cmb_Fark->item(f)->setSelected(t.farkSecili().value(f));
  // Limits the list to five text lines: with a font 16 pixels high, to 80 pixels.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5);
  lf->addWidget(Cmb_Fark);
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] {
    // The whole list is written again at each change, since the signal does not say which month
    // changed. The write by index needs an entry in farkSecili for every month listed.
    for (int f = 0; f < Cmb_Fark->count(); ++f) t_->farkSecili()[f] = Cmb_Fark->item(f)->isSelected();
  });

  // The month, the date and the commands.
  auto* ayar = new QGridLayout;
  Cmb_Ay1 = new QComboBox(this);
  Cmb_Ay1->setObjectName(QStringLiteral("Cmb_Ay1"));
  genelmodule::FillPayMonthCombo(Cmb_Ay1);
  Cmb_Ay1->setCurrentIndex(t.ait);
  // The order keeps the combo index itself as the month, so the order of the entries in the combo
  // is part of the stored meaning.
  connect(Cmb_Ay1, &QComboBox::currentIndexChanged, this, [this](int a) { t_->ait = a; });
  EtiketliSatir(ayar, 0, 0, QStringLiteral(" Ait Olduğu Ay"), Cmb_Ay1);
  Chk_OncekiAyAdiCiksin = Kutu(this, QStringLiteral("Chk_OncekiAyAdiCiksin"), QStringLiteral("Ait Olduğu Ayı Önceki Ay Göster"));
  connect(Chk_OncekiAyAdiCiksin, &QCheckBox::toggled, this, [this](bool b) { t_->oncekiAyAdiCiksin = b; });
  ayar->addWidget(Chk_OncekiAyAdiCiksin, 1, 0, 1, 2, Qt::AlignLeft);
  TXT_DUZENLEME_TARIHI = new ui::DatePicker(this, t.duzenlemeTarihi);
  TXT_DUZENLEME_TARIHI->setObjectName(QStringLiteral("TXT_DUZENLEME_TARIHI"));
  connect(TXT_DUZENLEME_TARIHI, &QDateEdit::dateChanged, this, [this](QDate d) { t_->duzenlemeTarihi = d; });
  EtiketliSatir(ayar, 2, 0, QStringLiteral(" Düzenleme Tarihi"), TXT_DUZENLEME_TARIHI);

  QPushButton* personel = Dugme(this, QStringLiteral("CMD_PERSONEL"), QStringLiteral("PERSONEL SEÇİMİ"));
  QPushButton* belge = Dugme(this, QStringLiteral("CMD_BELGE_BILGILERI"), QStringLiteral("BELGE BİLGİLERİ"));
  QPushButton* hesapla = Dugme(this, QStringLiteral("CMD_HESAPLA"), QStringLiteral("HESAPLA"));
  QPushButton* yazdir = Dugme(this, QStringLiteral("CMD_YAZDIR"), QStringLiteral("YAZDIR"));
  QPushButton* cikis = Dugme(this, QStringLiteral("CmdExit"), QStringLiteral("ÇIKIŞ"));
  auto* komutlar = new QGridLayout;
  komutlar->addWidget(personel, 0, 0);
  komutlar->addWidget(belge, 1, 0);
  komutlar->addWidget(hesapla, 0, 1);
  komutlar->addWidget(yazdir, 1, 1);
  komutlar->addWidget(cikis, 2, 1);

  auto* ust = new QHBoxLayout;
  ust->addWidget(SSTAB_BASLIK);
  ust->addWidget(fraMaas);
  ust->addWidget(sFrame5);
  auto* sag = new QVBoxLayout;
  sag->addLayout(ayar);
  sag->addLayout(komutlar);
  sag->addStretch();
  ust->addLayout(sag);
  ust->addStretch();

  // The detail tabs: eighteen, listed by their captions beside the page in view.
  SSTAB_DETAY = new QListWidget(this);
  SSTAB_DETAY->setObjectName(QStringLiteral("SSTAB_DETAY"));
  SSTAB_DETAY->addItems(Harcama::SekmeBasliklari());
  SSTAB_DETAY->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  SSTAB_DETAY->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  sayfalar_ = new QStackedWidget(this);
  sayfalar_->setObjectName(QStringLiteral("SSTAB_DETAY_SAYFALARI"));
  // The loop includes kSekmeSayisi itself, so there are kSekmeSayisi + 1 pages, the size of
  // SPR_DETAY and toplamKutulari_. The pages are added in order because the list row, the page
  // index and the order's tab number must be the same number.
  for (int s = 0; s <= Harcama::kSekmeSayisi; ++s) sayfalar_->addWidget(sekmeSayfasi(s));
  connect(SSTAB_DETAY, &QListWidget::currentRowChanged, this, [this](int s) {
    // Qt sends -1 when the list has no current row; the last page then stays in view.
    if (s < 0) return;
    sayfalar_->setCurrentIndex(s);
    // While the form itself moves the row, the page still follows, but the order is not told: the
    // tab came from the order in the first place.
    if (yukleniyor_) return;
    t_->sekmeSec(s);
    // The group grid's single heading tab carries the caption of the chosen detail tab.
    SSTAB_BASLIK->setTabText(0, Harcama::SekmeBasliklari().value(s));
  });
  auto* detay = new QHBoxLayout;
  detay->addWidget(SSTAB_DETAY);
  detay->addWidget(sayfalar_, 1);

  QPushButton* satirEkle = Dugme(this, QStringLiteral("CMD_SATIR_EKLE"), QStringLiteral("Satır Ekle"));
  QPushButton* satirSil = Dugme(this, QStringLiteral("CMD_SATIR_SIL"), QStringLiteral("Satır Sil"));
  QPushButton* kaydet = Dugme(this, QStringLiteral("CMD_KAYDET"), QStringLiteral("Tablonun Son Durumu Kaydet"));
  QPushButton* standart = Dugme(this, QStringLiteral("CMD_STANDART_YUKLE"), QStringLiteral("Standart Yükle"));
  auto* notlar = new QVBoxLayout;
  for (const auto& [ad, metin] :
       {std::pair{"LBL_GUN_BAZINDA", "Satır Ekle Butonuna Her Basıldığında, Tablonun Sonuna Bir Satır Eklenir."},
        std::pair{"Label2", "En Sağdaki Detay, Sadece BES Ve Sendika İçin Geçerlidir."},
        std::pair{"Label3", "Üstünde Bulunduğunuz Satırın Yerini, Sol Taraftaki Aşağı Yukarı Ok Tuşuları ile Değiştirebilirsiniz."}}) {
    auto* e = new QLabel(QString::fromUtf8(metin), this);
    e->setObjectName(QString::fromLatin1(ad));
    notlar->addWidget(e);
  }
  auto* alt = new QHBoxLayout;
  alt->addWidget(satirEkle);
  alt->addWidget(satirSil);
  alt->addWidget(kaydet);
  alt->addWidget(standart);
  alt->addSpacing(12);
  alt->addLayout(notlar);
  alt->addStretch();

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addLayout(detay, 1);
  ana->addLayout(alt);

  // The personnel panel.
  fraPersonel_ = new QWidget(this);
  fraPersonel_->setObjectName(QStringLiteral("fraPersonel"));
  auto* lp = new QVBoxLayout(fraPersonel_);
  Sp_Personel = new mvx::grid::GridView(fraPersonel_);
  Sp_Personel->setObjectName(QStringLiteral("Sp_Personel"));
  Sp_Personel->setSheet(&t.personel());
  Sp_Personel->setVisibleRowsHint(12);
  // The form owns the selection object because the binder below works on a reference to it.
  secim_ = std::make_unique<mvx::liste::ListeSecimi>(t.personel(), 4);
  secim_->setSiralanabilirSonSutun(3);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(Sp_Personel, *secim_);
  QPushButton* isaretli = Dugme(fraPersonel_, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = Dugme(fraPersonel_, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  QPushButton* kapat1 = Dugme(fraPersonel_, QStringLiteral("CMD_KAPAT1"), QStringLiteral("KAPAT"));
  baglayici->tumuButonlari(isaretli, isaretsiz);
  auto* lpd = new QHBoxLayout;
  lpd->addWidget(isaretli);
  lpd->addWidget(isaretsiz);
  lpd->addStretch();
  lpd->addWidget(kapat1);
  lp->addWidget(Sp_Personel);
  lp->addLayout(lpd);
  ui::makePanel(fraPersonel_, QStringLiteral("Personel Seçimi"));
  fraPersonel_->hide();
  // The button works as a switch: a second press hides the panel again. The button is passed to
  // showPanel along with the panel.
  connect(personel, &QPushButton::clicked, this, [this, personel] {
    if (fraPersonel_->isVisible())
      fraPersonel_->hide();
    else
      ui::showPanel(fraPersonel_, personel);
  });
  connect(kapat1, &QPushButton::clicked, fraPersonel_, &QWidget::hide);

  // The document information.
  belgePaneli_ = new QWidget(this);
  belgePaneli_->setObjectName(QStringLiteral("FRA_BELGE_BILGILERI"));
  auto* lb = new QVBoxLayout(belgePaneli_);
  auto* gk = new QGridLayout;
  TXT_ADI_SOYADI = Metin(belgePaneli_, QStringLiteral("TXT_ADI_SOYADI"), 100);
  TXT_VKN = Metin(belgePaneli_, QStringLiteral("TXT_VKN"), 20);
  TXT_IBAN_NO = Metin(belgePaneli_, QStringLiteral("TXT_IBAN_NO"), 34);
  TXT_ADI_SOYADI->setText(t.adiSoyadi);
  TXT_VKN->setText(t.vkn);
  TXT_IBAN_NO->setText(t.ibanNo);
  for (QLineEdit* k : {TXT_ADI_SOYADI, TXT_VKN, TXT_IBAN_NO}) ui::fitWidthToCharacters(k, 34);
  EtiketliSatir(gk, 0, 0, QStringLiteral(" Adı Soyadı"), TXT_ADI_SOYADI);
  EtiketliSatir(gk, 1, 0, QStringLiteral(" VKN/TC NO"), TXT_VKN);
  EtiketliSatir(gk, 2, 0, QStringLiteral(" Banka Iban No"), TXT_IBAN_NO);
  lb->addLayout(gk);
  auto* belgeSekmeleri = new QTabWidget(belgePaneli_);
  // Ties each grid's object name and caption to its sheet in the order, so a further document
  // table needs one more entry here and no other code in this loop.
  const std::tuple<const char*, const char*, mvx::grid::Sheet*> belgeIzgaralari[] = {
      {"SPR_BELGE_BILGI", "BELGE BİLGİLERİ", &t.belgeBilgi()},
      {"SPR_ACIKLAMA", "BELGE AÇIKLAMALARI", &t.aciklama()},
      {"SPR_ALT_TURU", "ÖDEME EMRİ ALT TÜRÜ", &t.altTuru()},
      {"SPR_ONAY", "ONAYLAR", &t.onay()}};
  for (const auto& [ad, baslik, sayfa] : belgeIzgaralari) {
    auto* g = new mvx::grid::GridView;
    g->setObjectName(QString::fromLatin1(ad));
    g->setSheet(sayfa);
    g->setVisibleRowsHint(9);
    belgeSekmeleri->addTab(g, QString::fromUtf8(baslik));
  }
  lb->addWidget(belgeSekmeleri);
  QPushButton* belgeKaydet = Dugme(belgePaneli_, QStringLiteral("CMD_BELGE_BILGILERI_KAYDET"), QStringLiteral("KAYDET"));
  QPushButton* belgeKapat = Dugme(belgePaneli_, QStringLiteral("CMD_KAPAT"), QStringLiteral("Kapat"));
  auto* lbd = new QHBoxLayout;
  lbd->addStretch();
  lbd->addWidget(belgeKaydet);
  lbd->addWidget(belgeKapat);
  lb->addLayout(lbd);
  ui::makePanel(belgePaneli_, QStringLiteral("BELGE BİLGİLERİ"));
  belgePaneli_->hide();
  connect(belge, &QPushButton::clicked, this, [this, belge] { ui::showPanel(belgePaneli_, belge); });
  // Closing the panel keeps what was typed in the three boxes by taking it into the order, but
  // does not save it; saving is the work of KAYDET.
  connect(belgeKapat, &QPushButton::clicked, this, [this] {
    belgeKutulariniAl();
    belgePaneli_->hide();
  });
  connect(belgeKaydet, &QPushButton::clicked, this, [this] { BelgeBilgileriniKaydet(); });

  // The union and company breakdowns.
  auto dokum = [this](const QString& ad, const QString& baslik, const QString& izgaraAdi, mvx::grid::Sheet* sayfa,
                      const QString& toplamAdi, const QString& kapatAdi, QLineEdit*& toplam) {
    // Runs once for the unions and once for the pension companies, so both panels have the same
    // build. The panel starts hidden and is opened by the button cells of the detail grids.
    auto* p = new QWidget(this);
    p->setObjectName(ad);
    auto* l = new QVBoxLayout(p);
    auto* g = new mvx::grid::GridView(p);
    g->setObjectName(izgaraAdi);
    g->setSheet(sayfa);
    g->setVisibleRowsHint(8);
    l->addWidget(g);
    auto* lt = new QHBoxLayout;
    // The parameter toplam is a reference to a member pointer, so this sets TXT_SENDIKA_TUTARI or
    // TXT_BES_TUTARI, which CMD_HESAPLA_Click fills later.
    toplam = toplamKutusu(p, toplamAdi);
    QPushButton* kapat = Dugme(p, kapatAdi, QStringLiteral("KAPAT"));
    lt->addWidget(new QLabel(QStringLiteral(" Toplam"), p));
    lt->addWidget(toplam);
    lt->addStretch();
    lt->addWidget(kapat);
    l->addLayout(lt);
    ui::makePanel(p, baslik);
    p->hide();
    connect(kapat, &QPushButton::clicked, p, &QWidget::hide);
    return p;
  };
  sendikaPaneli_ = dokum(QStringLiteral("FRA_SENDIKA"), QStringLiteral("SENDİKALAR"), QStringLiteral("SPR_SENDIKA"),
                         &t.sendika(), QStringLiteral("TXT_SENDIKA_TUTARI"), QStringLiteral("CMD_SENDIKA_KAPAT"),
                         TXT_SENDIKA_TUTARI);
  besPaneli_ = dokum(QStringLiteral("FRA_BES"), QStringLiteral("BES ŞİRKETLERİ"), QStringLiteral("SPR_BES"), &t.bes(),
                     QStringLiteral("TXT_BES_TUTARI"), QStringLiteral("CMD_BES_KAPAT"), TXT_BES_TUTARI);

  // Events of the group grid: a click ticks the group and lists its persons; moving the active
  // row by keys ticks it only; a header click lists the persons again.
  connect(SPR_PERSONEL_TURU, &mvx::grid::GridView::cellClicked, this, [this](int sutun, int satir) {
    // A row below 1 is no group, and the group already active needs no new choice. The flag holds
    // off the call while sekmeyiGoster sets the active cell itself.
    if (yukleniyor_ || satir < 1 || satir == t_->aktifGrup()) return;
    t_->grupSec(satir, false);
    sekmeyiGoster();
  });
  connect(SPR_PERSONEL_TURU, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    // Unlike the handler above, this one does not leave when the group is already active, so a
    // click on it still asks for its persons.
    if (yukleniyor_) return;
    Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:SPR_PERSONEL_TURU_Click"), [&] {
      // Model rows count from 0 and groups from 1: the third row has index 2 and is group 3.
      t_->grupSec(i.row() + 1, true);
      sekmeyiGoster();
    }, Komut::HataDavranisi::DevamEdilebilir, this);
  });
  connect(SPR_PERSONEL_TURU->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
    Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:PersonelDoldur"), [this] { t_->PersonelDoldur(); },
                    Komut::HataDavranisi::DevamEdilebilir, this);
  });

  connect(hesapla, &QPushButton::clicked, this, [this] { CMD_HESAPLA_Click(); });
  connect(yazdir, &QPushButton::clicked, this, [this] { CMD_YAZDIR_Click(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(satirEkle, &QPushButton::clicked, this, [this] {
    t_->SatirEkle();
    // The row count is read after SatirEkle, so the cursor lands on the new last row, ready for
    // typing in column 2.
    SPR_DETAY[size_t(t_->sekme())]->setActiveCell(t_->detay(t_->sekme()).maxRows(), 2);
  });
  connect(satirSil, &QPushButton::clicked, this, [this] {
    // The row is read before the deletion, as it tells both what to delete and where the cursor
    // goes afterwards.
    const int r = aktifSatir();
    t_->SatirSil(r);
    toplamlariGoster(t_->sekme());
    const int son = t_->detay(t_->sekme()).maxRows();
    // The cursor stays on the same row number, or moves to the new last row: after deleting row 2
    // of 5 it is on row 2, after deleting row 5 of 5 on row 4. An empty table gets no active cell.
    if (son > 0) SPR_DETAY[size_t(t_->sekme())]->setActiveCell(std::min(r, son), 2);
  });
  connect(kaydet, &QPushButton::clicked, this, [this] {
    Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:CMD_KAYDET_Click"), [this] { t_->SekmeyiKaydet(); },
                    Komut::HataDavranisi::Uyari, this);
  });
  connect(standart, &QPushButton::clicked, this, [this] { StandartYukle(); });

  // The flag stays raised when this method ends, because sekmeyiGoster puts back the value it
  // found; the constructor lowers it.
  yukleniyor_ = true;
  sekmeyiGoster();
}

// Builds the page of detail tab s and enters its grid and total boxes in the arrays under s, where
// aktifSatir and toplamlariGoster look for them. The page has no parent here; the stacked widget
// takes ownership when it is added.
QWidget* Frm_Harcama_Talimati::sekmeSayfasi(int s) {
  auto* sayfa = new QWidget;
  auto* l = new QVBoxLayout(sayfa);
  auto* satir = new QHBoxLayout;
  auto* fraOk = new QWidget(sayfa);
  fraOk->setObjectName(QStringLiteral("FRA_OK_%1").arg(s));
  auto* lo = new QVBoxLayout(fraOk);
  lo->setContentsMargins(0, 0, 0, 0);
  auto* ok = new ui::UpDownArrows(fraOk);
  ok->setObjectName(QStringLiteral("UpDown1_%1").arg(s));
  lo->addWidget(ok);
  lo->addStretch();
  auto* g = new mvx::grid::GridView(sayfa);
  g->setObjectName(QStringLiteral("SPR_DETAY_%1").arg(s));
  g->setSheet(&t_->detay(s));
  g->setVisibleRowsHint(8);
  SPR_DETAY[size_t(s)] = g;
  satir->addWidget(fraOk);
  satir->addWidget(g, 1);
  l->addLayout(satir, 1);

  auto* toplamlar = new QGridLayout;
  // The order of these eight names is fixed by toplamlariGoster, which fills the boxes by
  // position; the captions below follow it too.
  const char* adlar[] = {"TXT_BRUT_TUTAR", "TXT_KESINTI_TOPLAMI", "TXT_AGI", "TXT_NET_TUTAR",
                         "TXT_BBRUT_TUTAR", "TXT_BKESINTI_TOPLAMI", "TXT_BAGI", "TXT_BNET_TUTAR"};
  const char* etiketler[] = {" Brüt Tutar", " Kesinti Toplamı", " Agi", " Net Tutar",
                             " Brd Brüt Tutar", " Brd Kesinti Toplamı", " Brd Agi", " Brd Net Tutar"};
  for (int i = 0; i < 8; ++i) {
    // Joins the name and the tab number: i = 2 on tab 3 gives TXT_AGI_3.
    QLineEdit* k = toplamKutusu(sayfa, QStringLiteral("%1_%2").arg(QLatin1String(adlar[i])).arg(s));
    toplamKutulari_[size_t(s)][size_t(i)] = k;
    auto* e = new QLabel(QString::fromUtf8(etiketler[i]), sayfa);
    // Two blocks of four, with the labels in rows 0 and 2 and the boxes under them in rows 1 and
    // 3. For i = 5 the label is in row 2 and the box in row 3, both in column 1.
    toplamlar->addWidget(e, (i / 4) * 2, i % 4);
    toplamlar->addWidget(k, (i / 4) * 2 + 1, i % 4);
  }
  l->addLayout(toplamlar);

  connect(ok, &ui::UpDownArrows::stepped, this, [this, s, g](int delta) {
    const int r = g->activeRow();
    // A positive step moves the row up. The cursor follows the moved row, so repeated steps carry
    // the same row on: from row 4 it goes to 3 for a step up and to 5 for a step down. A refused
    // move leaves the cursor alone. The column is raised to at least 1.
    if (t_->SatirTasi(r, delta > 0)) g->setActiveCell(delta > 0 ? r - 1 : r + 1, std::max(1, g->activeCol()));
    (void)s;
  });
  connect(g, &mvx::grid::GridView::buttonClicked, this, [this, s, g](int sutun, int satir) {
    // Button presses outside column 10 and in rows above the first are not for the panels.
    if (sutun != 10 || satir < 1) return;
    const QString kalem = t_->detay(s).text(satir, 1).trimmed();
    // The item's text in column 1 picks the panel, by an exact match after trimming. A row whose
    // text has been changed, even in one letter's case, opens nothing.
    QWidget* panel = kalem == u"BES Kesintisi" ? besPaneli_ : kalem == u"Sendika Kesintisi" ? sendikaPaneli_ : nullptr;
    if (!panel) return;
    if (panel->isVisible())
      panel->hide();
    else
      ui::showPanel(panel, g);
  });
  // An amount cell keeps the text it held when its editing began, to give it back when what was
  // typed is no amount.
  auto onceki = std::make_shared<QString>();
  connect(g, &mvx::grid::GridView::editModeChanged, this, [this, s, onceki](int sutun, int satir, bool giris, bool) {
    // Stored when editing begins and not when it ends, so the old text is still there when the
    // change arrives. The two handlers of this page share the string through the shared pointer.
    if (giris) *onceki = t_->detay(s).text(satir, sutun);
  });
  connect(g, &mvx::grid::GridView::cellChanged, this, [this, s, onceki](int sutun, int satir) {
    // Columns 4 and 9 hold the amounts; a change elsewhere does not touch the totals.
    if (yukleniyor_ || satir < 1 || (sutun != 4 && sutun != 9)) return;
    mvx::grid::Sheet& d = t_->detay(s);
    const QString metin = d.text(satir, sutun).trimmed();
    // An empty cell is accepted as it is and goes straight on to the totals.
    if (!metin.isEmpty()) {
      const std::optional<Para> p = Para::fromRegionalText(metin);
      if (!p) {
        ui::warning(QStringLiteral("Lütfen geçerli bir tutar giriniz."), QStringLiteral("Uyarı"), this);
        d.setText(satir, sutun, *onceki);
      } else {
        // A valid amount is written back in the form tutar gives, so amounts look alike however
        // they were typed.
        d.setText(satir, sutun, tutar(*p));
      }
    }
    // Runs for a cleared, a corrected and a restored cell alike, and before the boxes are filled,
    // which read the totals from the order.
    t_->SatirToplamlariniHesapla(s);
    toplamlariGoster(s);
  });
  return sayfa;
}

// Sets the boxes from the order. This does not lead back into isaretle, because setChecked does
// not send the clicked signal the boxes are connected to.
void Frm_Harcama_Talimati::turleriGoster() {
  for (const Harcama::TurBilgisi& b : Harcama::Turler()) turKutulari_[size_t(b.tur)]->setChecked(t_->isaretli(b.tur));
}

// Brings the tab list, the page, the heading and the active group in line with the order. The flag
// is raised so that the row and cell changes made here do not call sekmeSec or grupSec again, and
// its former value is put back so that the method also works while the form is being built.
void Frm_Harcama_Talimati::sekmeyiGoster() {
  const bool once = yukleniyor_;
  yukleniyor_ = true;
  SSTAB_DETAY->setCurrentRow(t_->sekme());
  // Set directly as well, because the list sends no signal when its row is already the right one.
  sayfalar_->setCurrentIndex(t_->sekme());
  SSTAB_BASLIK->setCurrentIndex(0);
  SSTAB_BASLIK->setTabText(0, Harcama::SekmeBasliklari().value(t_->sekme()));
  SPR_PERSONEL_TURU->setActiveCell(t_->aktifGrup(), 1);
  yukleniyor_ = once;
}

// Shows the totals the order holds for tab s and calculates nothing, so the calculation must come
// first. The first four values are amounts and go through tutar; the last four are already texts.
void Frm_Harcama_Talimati::toplamlariGoster(int s) {
  const Harcama::SekmeToplamlari& t = t_->sekmeToplamlari(s);
  const QString degerler[] = {tutar(t.brut), tutar(t.kesinti), tutar(t.agi), tutar(t.net), t.bBrut, t.bKesinti, t.bAgi, t.bNet};
  for (int i = 0; i < 8; ++i) toplamKutulari_[size_t(s)][size_t(i)]->setText(degerler[i]);
}

// The three boxes have no change handler, so the order knows their text only after this call. It
// has to come before printing or saving the document information.
void Frm_Harcama_Talimati::belgeKutulariniAl() {
  t_->adiSoyadi = TXT_ADI_SOYADI->text();
  t_->vkn = TXT_VKN->text();
  t_->ibanNo = TXT_IBAN_NO->text();
}

// Reads the grid of the order's current tab, not of the page in view, and so relies on the two
// being kept equal by the tab list's handler and sekmeyiGoster.
int Frm_Harcama_Talimati::aktifSatir() const { return SPR_DETAY[size_t(t_->sekme())]->activeRow(); }

// The busy cursor lasts as long as the command's body. The boxes are filled after the command, so
// they show what the order holds even when the calculation stopped with an error. The two
// breakdown totals are filled here too, since their panels may be opened later.
void Frm_Harcama_Talimati::CMD_HESAPLA_Click() {
  Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:CMD_HESAPLA_Click"), [this] {
    ui::BusyCursor mesgul;
    t_->CMD_HESAPLA_Click();
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  toplamlariGoster(t_->sekme());
  TXT_BES_TUTARI->setText(t_->besTutari);
  TXT_SENDIKA_TUTARI->setText(t_->sendikaTutari);
}

void Frm_Harcama_Talimati::CMD_YAZDIR_Click() {
  // Takes over text typed in the document panel while it is still open; closing the panel is not
  // required before printing.
  belgeKutulariniAl();
  Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:CMD_YAZDIR_Click"), [this] {
    const std::unique_ptr<AR_Harcama_Talimati> rapor = Harcama::TalimatRaporu(*t_);
    // The totals of tab 0 are shown again once the report has been built from the order, whichever
    // tab is in view.
    toplamlariGoster(0);
    // Without a report there is no preview. The report is destroyed when this body ends, so a
    // previewer given through setOnizleyici must not keep a reference to it.
    if (rapor) Onizle(onizleyici_, *rapor, this);
  }, Komut::HataDavranisi::Uyari, this);
}

// Asks first, because the saved layout of the tab is lost; any answer but yes leaves before the
// order is touched. The totals and the closing message depend on the command's result, so a failed
// load does not report success.
void Frm_Harcama_Talimati::StandartYukle() {
  if (!ui::askYesNo(QStringLiteral("\"%1\" sekmesinin standart satırları yüklenecek; bu sekmenin kaydedilmiş düzeni "
                                   "silinecektir. Devam etmek istiyor musunuz?")
                        .arg(Harcama::SekmeBasliklari().value(t_->sekme())),
                    QStringLiteral("Standart Yükle"), ui::Answer::No, this))
    return;
  if (Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:CMD_STANDART_YUKLE_Click"), [this] { t_->StandartYukle(); },
                      Komut::HataDavranisi::Uyari, this)) {
    toplamlariGoster(t_->sekme());
    ui::info(QStringLiteral("STANDART DEĞERLER YÜKLENMİŞTİR."), {}, this);
  }
}

void Frm_Harcama_Talimati::BelgeBilgileriniKaydet() {
  // The right is tested before the boxes are taken, so a user without it changes neither the order
  // nor the stored values.
  if (!davranis_->requireWriteRight()) return;
  belgeKutulariniAl();
  Komut::Calistir(QStringLiteral("Frm_Harcama_Talimati:CMD_BELGE_BILGILERI_KAYDET_Click"),
                  [this] { t_->BelgeBilgileriniKaydet(); }, Komut::HataDavranisi::DevamEdilebilir, this);
}
