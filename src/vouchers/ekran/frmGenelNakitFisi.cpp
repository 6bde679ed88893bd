/*
 * Builds a two-page dialog for defining, calculating and printing a cash voucher, and keeps its
 * controls in step with the model fis_. The grids work directly on the model's sheets, while the
 * plain controls are copied: ekraniYenile writes the model to them, and secenekleriOku, odemeOku
 * and onaylariOku bring typed values back. Construction builds the widgets before the model is
 * loaded and shown; the first showing then applies the opener's preset. Handlers that calculate,
 * print or close read the controls first, then work on the model and show the result. The flag
 * yukleniyor_ keeps the check boxes from answering while the screen is being filled.
 */
#include "vouchers/ekran/frmGenelNakitFisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "engine/KesintiOrtak.h"
#include "common/GridProcedures.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/EkranKaydi.h"
#include "vouchers/NakitFisiPersoneli.h"
#include "vouchers/NakitFisiTanimi.h"
#include "vouchers/actGenelNakitFisi.h"
#include "vouchers/ekran/frmGenelNakitFisiSecim.h"
#include "vouchers/ekran/frmGenelNakitFisiSendika.h"
#include "vouchers/ekran/EkranOrtak.h"
#include "vouchers/ekran/TanimKomutlari.h"
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace NakitFisi;
using EkranOrtak::tutar;

namespace {

// A length of 0 means no limit of our own, and Qt's default limit stays in force.
QLineEdit* metinKutusu(QWidget* sahip, const QString& ad, int uzunluk = 0) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  if (uzunluk > 0) k->setMaxLength(uzunluk);
  return k;
}

// A box of a figure the calculation fills: right-aligned, not typed into (Tab still reaches it).
QLineEdit* hesapKutusu(QWidget* sahip, const QString& ad) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setReadOnly(true);
  k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  mvx::ui::fitWidthToCharacters(k, 16);
  return k;
}

// The captions above the lines grid, each over its group of columns, following the columns' widths.
class BaslikSeridi : public QWidget {
 public:
  // Both ends belong to the group and count from 1: {2, 6} covers the five columns 2, 3, 4, 5 and
  // 6.
  struct Grup {
    QString yazi;
    int ilk, son;  // sheet columns
  };
  // Labels are made in the order of the groups, so etiketler_ and gruplar_ share one index, which
  // yerlestir relies on. The list must hold at least one group, because the height is taken from
  // the first label.
  BaslikSeridi(GridView* izgara, QList<Grup> gruplar, QWidget* sahip) : QWidget(sahip), izgara_(izgara), gruplar_(gruplar) {
    for (const Grup& g : gruplar_) {
      auto* l = new QLabel(g.yazi, this);
      l->setAlignment(Qt::AlignCenter);
      etiketler_ << l;
    }
    setMinimumHeight(etiketler_.first()->sizeHint().height());
    // Both signals are needed: one tells of a single column being dragged, the other of a change
    // in the header as a whole. Without them the captions would stay where the old widths put
    // them.
    connect(izgara_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { yerlestir(); });
    connect(izgara_->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { yerlestir(); });
  }
  // The width of 0 makes no demand on the layout; the strip takes whatever width the grid below it
  // gets.
  QSize sizeHint() const override { return {0, minimumHeight()}; }

 protected:
  void resizeEvent(QResizeEvent*) override { yerlestir(); }
  void showEvent(QShowEvent*) override { yerlestir(); }

 private:
  // Places the captions by hand, since no layout knows the header's columns. The strip and the
  // grid must have the same ancestor in parentWidget(), as the grid's position is mapped into that
  // widget.
  void yerlestir() {
    QHeaderView* b = izgara_->horizontalHeader();
    // The left edge of column 1 in the strip's own coordinates: the grid's x in the parent, less
    // the strip's x, plus the row header and the frame. With both at x 9, a row header of 30 and a
    // frame of 1, x0 is 9 - 9 + 30 + 1 = 31.
    const int x0 = izgara_->mapTo(parentWidget(), QPoint(0, 0)).x() - pos().x() + izgara_->verticalHeader()->width() +
                   izgara_->frameWidth();
    for (int i = 0; i < gruplar_.size(); ++i) {
      const Grup& g = gruplar_.at(i);
      // Sheet columns count from 1 and header sections from 0, hence the -1. The group 2 to 6 runs
      // from the left of section 1 to the right edge of section 5.
      const int sol = b->sectionViewportPosition(g.ilk - 1);
      const int sag = b->sectionViewportPosition(g.son - 1) + b->sectionSize(g.son - 1);
      // The width is held at 0 or more, so a group whose right edge falls before its left one gets
      // an empty label instead of a negative size.
      etiketler_.at(i)->setGeometry(x0 + sol, 0, std::max(0, sag - sol), height());
    }
  }
  GridView* izgara_;
  QList<Grup> gruplar_;
  QList<QLabel*> etiketler_;
};

// A text kept in the signatories' file takes no double quote.
class TirnakSuzgeci : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows the key, so the quote does not reach the box and the user learns why.
  // Pasted text brings no such key press; the validators on the same boxes cover that way in.
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(olay)->text() == QLatin1String("\"")) {
      mvx::ui::warning(kTirnakYasak, QStringLiteral("Uyarı"), qobject_cast<QWidget*>(nesne));
      return true;
    }
    return false;
  }
};

}  // namespace

// The widgets must exist before the load, because ekraniYenile at the end writes to them. The
// person lists and the voucher's options therefore come from fis_ on the first filling, not from
// defaults set in the builders.
frmGenelNakitFisi::frmGenelNakitFisi(int bytSSK, const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), fis_(bytSSK), haklar_(haklar) {
  setObjectName(QStringLiteral("frmGenelNakitFisi"));
  // The persons, difference periods and caption of the working month: a month change opens the
  // voucher anew (closing it keeps its options, as ever).
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(fis_.Baslik()));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  kur();
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:Form_Load"), [this] { fis_.Yukle(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
  // The signatories as loaded are the yardstick for onaylariOku: the file is written again when
  // the boxes differ from this copy.
  yazilanOnaylar_ = fis_.onaylar;
  ekraniYenile();
}

frmGenelNakitFisi::~frmGenelNakitFisi() = default;

// The order matters. The pages and panels come first, then the form behaviour that reads the
// buttons and the code box, and last the connections, which use the pointers set by the earlier
// steps.
void frmGenelNakitFisi::kur() {
  auto* ana = new QVBoxLayout(this);
  gorunum_ = new QStackedWidget(this);
  fraGenel_ = genelKur();
  fraDetay_ = detayKur();
  gorunum_->addWidget(fraGenel_);
  gorunum_->addWidget(fraDetay_);
  ana->addWidget(gorunum_, 1);

  auto* dugmeler = new QHBoxLayout;
  cmdStandartTanimYukle_ = mvx::ui::namedButton(this, QStringLiteral("cmdStandartTanimYukle"), QStringLiteral("S&tandart Tanım Yükle (F2)"));
  cmdSil_ = mvx::ui::namedButton(this, QStringLiteral("cmdSil"), QStringLiteral("&Nakit Fişini İptal Et (F3)"));
  cmdHesapla_ = mvx::ui::namedButton(this, QStringLiteral("cmdHesapla"), GenelNakitFisi::kHesapla);
  cmdDetay_ = mvx::ui::namedButton(this, QStringLiteral("cmdDetay"), QStringLiteral("H&esaplama Sonuçları (F5)"));
  CmdNakitBilgileri_ = mvx::ui::namedButton(this, QStringLiteral("CmdNakitBilgileri"), QStringLiteral("Nakit &Bilgileri (F6)"));
  cmdYazdir_ = mvx::ui::namedButton(this, QStringLiteral("cmdYazdir"), QStringLiteral("Ya&zdır (F7)"));
  cmdTetkikEden_ =
      mvx::ui::namedButton(this, QStringLiteral("cmdTetkikEden"), QStringLiteral("T&etkik Eden ve Ödemeye Esas  Belge"));
  cmdOnay_ = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  CmdCikis_ = mvx::ui::namedButton(this, QStringLiteral("CmdCikis"), QStringLiteral("&Çıkış (Esc)"));
  Command2_ = mvx::ui::namedButton(this, QStringLiteral("Command2"), QStringLiteral("Command2"));
  Command2_->hide();  // a developer's button: the item column shown
  for (QPushButton* d : {cmdStandartTanimYukle_, cmdSil_, cmdHesapla_, cmdDetay_, CmdNakitBilgileri_, cmdYazdir_})
    dugmeler->addWidget(d);
  dugmeler->addStretch(1);
  for (QPushButton* d : {cmdTetkikEden_, cmdOnay_, CmdCikis_}) dugmeler->addWidget(d);
  ana->addLayout(dugmeler);

  panelleriKur();

  // Both detail dialogs are built once and stay for the life of the form; detayDugmesi shows one
  // or the other, and closeEvent hides them.
  sendika_ = new frmGenelNakitFisiSendika(fis_.sendikalar(), durum().ProgramYolu, this);
  bes_ = new frmGenelNakitFisiBes(fis_.besler(), this);

  davranis_ = new mvx::ui::FormBehavior(this);
  // The keys are taken from the captions, so the buttons must be there by now. cmdDetay_Click
  // calls this again after it changes a caption.
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  davranis_->setSelectAllOnEntry(txtNakitKodu_, true);
  baglantilariKur();
}

// Lays the page out as a grid of three columns: the definition across the top, and below it runs,
// kind and payee on the left, persons over reasons in the middle, options on the right. Texts and
// ticks are left blank here, as ekraniYenile fills them from the model.
QWidget* frmGenelNakitFisi::genelKur() {
  auto* sayfa = new QWidget(this);
  sayfa->setObjectName(QStringLiteral("fraGenel"));
  auto* duzen = new QGridLayout(sayfa);

  // The definition.
  QGroupBox* nakit = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("fraNakitFisi"), QStringLiteral("Nakit Fişi"));
  auto* n = new QHBoxLayout(nakit);
  n->addWidget(new QLabel(QStringLiteral(" Kod"), nakit));
  txtNakitKodu_ = metinKutusu(nakit, QStringLiteral("txtNakitKodu"));
  txtNakitKodu_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // At most nine digits, so the largest number, 999999999, still fits an int, which the toInt
  // calls of copying and deleting need. An empty box is accepted too and reads as 0 there.
  txtNakitKodu_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
  mvx::ui::fitWidthToCharacters(txtNakitKodu_, 6);
  n->addWidget(txtNakitKodu_);
  n->addWidget(new QLabel(QStringLiteral(" Açıklama"), nakit));
  txtNakitAciklama_ = metinKutusu(nakit, QStringLiteral("txtNakitAciklama"), 50);
  n->addWidget(txtNakitAciklama_, 1);
  n->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), nakit));
  mskIslemTarihi_ = new mvx::ui::MaskedDateEdit(nakit);
  mskIslemTarihi_->setObjectName(QStringLiteral("mskIslemTarihi"));
  n->addWidget(mskIslemTarihi_);
  cmdNakitSec_ = mvx::ui::namedButton(nakit, QStringLiteral("cmdNakitSec"), QStringLiteral("&Seç (F10)"));
  cmdKopyala_ = mvx::ui::namedButton(nakit, QStringLiteral("cmdKopyala"), QStringLiteral("&K&opyala (F8)"));
  n->addWidget(cmdNakitSec_);
  n->addWidget(cmdKopyala_);
  duzen->addWidget(nakit, 0, 0, 1, 3);

  // The runs, the personnel kind and the extra-lesson part.
  auto* sol = new QVBoxLayout;
  QGroupBox* hesap = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("fraHesapSecimi"), QStringLiteral("Hesap Seçimi"));
  auto* h = new QVBoxLayout(hesap);
  vspHesaplar_ = new GridView(hesap);
  vspHesaplar_->setObjectName(QStringLiteral("vspHesaplar"));
  // The grid gets the address of the model's own sheet. A tick made here is in fis_ at once, so no
  // reading step like secenekleriOku exists for the grids.
  vspHesaplar_->setSheet(&fis_.hesaplar());
  vspHesaplar_->setVisibleRowsHint(7);
  h->addWidget(vspHesaplar_);
  sol->addWidget(hesap, 1);
  auto* tur = new QHBoxLayout;
  lblPersonelTuru_ = new QLabel(QStringLiteral(" Personel Türü"), sayfa);
  lblPersonelTuru_->setObjectName(QStringLiteral("lblPersonelTuru"));
  cmb_PersonelTuru_ = new QComboBox(sayfa);
  cmb_PersonelTuru_->setObjectName(QStringLiteral("cmb_PersonelTuru"));
  tur->addWidget(lblPersonelTuru_);
  tur->addWidget(cmb_PersonelTuru_, 1);
  sol->addLayout(tur);
  FRA_AY_SECIMI_ = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("FRA_AY_SECIMI"), QString());
  auto* a = new QHBoxLayout(FRA_AY_SECIMI_);
  // The two buttons have no text yet; ekraniYenile gives them f.aySecimi[i]. The index also goes
  // to AySec as the month chosen, so 0 and 1 must keep their meaning in both places.
  for (int i = 0; i < 2; ++i) {
    OPT_ISLEM_AYI_[i] = new QRadioButton(FRA_AY_SECIMI_);
    OPT_ISLEM_AYI_[i]->setObjectName(QStringLiteral("OPT_ISLEM_AYI%1").arg(i));
    a->addWidget(OPT_ISLEM_AYI_[i]);
  }
  sol->addWidget(FRA_AY_SECIMI_);
  duzen->addLayout(sol, 1, 0, 2, 1);

  // The persons, the tick buttons and the sort options.
  QGroupBox* personel = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("fraPersonelSecimi"), QStringLiteral("Personel Seçimi"));
  auto* p = new QVBoxLayout(personel);
  vspPersonel_ = new GridView(personel);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  vspPersonel_->setSheet(&fis_.personel());
  // Room for five persons however few are loaded when the window takes its size.
  NakitFisiEkrani::TumSatirlar(vspPersonel_, 5);
  vspPersonel_->setHeaderColors(QColor(0xFF, 0xFF, 0xC8), GridView::headerHighlightColor());
  p->addWidget(vspPersonel_, 1);
  auto* isaret = new QHBoxLayout;
  cmdIsaretli_ = mvx::ui::namedButton(personel, QStringLiteral("cmdIsaretli"), QStringLiteral("T&ümü İşaretli"));
  cmdIsaretsiz_ = mvx::ui::namedButton(personel, QStringLiteral("cmdIsaretsiz"), QStringLiteral("&Tümü İşaretsiz"));
  isaret->addWidget(cmdIsaretli_);
  isaret->addWidget(cmdIsaretsiz_);
  isaret->addStretch(1);
  p->addLayout(isaret);
  QGroupBox* sira = NakitFisiEkrani::Cerceve(personel, QStringLiteral("fraSiralama"), QStringLiteral("Sıralama"));
  auto* s = new QGridLayout(sira);
  // The table holds the addresses of the member pointers, as the buttons do not exist yet; the
  // loop creates each one and stores it through hedef.
  const std::pair<QRadioButton**, std::pair<const char*, const char*>> secenekler[] = {
      {&optAdSoyad_, {"optAdSoyad", "Adı Soyadı "}},   {&optSoyadAd_, {"optSoyadAd", "Soyadı Adı"}},
      {&optGorevYeri_, {"optGorevYeri", "Görev Yeri"}}, {&optKartNo_, {"optKartNo", "Vergi Numarası"}},
      {&optPerNo_, {"optPerNo", "Personel No"}}};
  int i = 0;
  for (const auto& [hedef, yazi] : secenekler) {
    *hedef = new QRadioButton(QString::fromUtf8(yazi.second), sira);
    (*hedef)->setObjectName(QString::fromLatin1(yazi.first));
    // Three buttons to a row: the fourth, i = 3, goes to row 1, column 0, and the fifth to row 1,
    // column 1.
    s->addWidget(*hedef, i / 3, i % 3);
    ++i;
  }
  p->addWidget(sira);
  // The persons over the reasons: the options take the right column alone, so the screen fits a
  // 1366x768 screen with its task bar.
  auto* orta = new QVBoxLayout;
  orta->addWidget(personel, 1);
  duzen->addLayout(orta, 1, 1, 2, 1);

  // The options.
  QGroupBox* param = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("fraParametreler"), QStringLiteral("Parametreler"));
  auto* pr = new QVBoxLayout(param);
  // The member pointers are filled through their addresses, as with the sort options. Go by the
  // caption when looking for an option: chkTutarSagda_ carries the one about SGK totals, and
  // chkBaslikTekSatir_ the one about adding AGİ to the income tax.
  NakitFisiEkrani::SecenekKutulariKur(param, pr, {
      {&chkKisaVadeliYasliliktaCiksin_, {"chkKisaVadeliYasliliktaCiksin", "SGK Kısa Vadeli(Borç) Yaşlılıkta Çıksın"}},
      {&chkSosyalYardimUcretteCiksin_, {"chkSosyalYardimUcretteCiksin", "Sosyal Yardım Ücrette Çıksın"}},
      {&chkEmekliTazminati160HesaptaCiksin_,
       {"chkEmekliTazminati160HesaptaCiksin", "Emekli tazminatı tazminatlarda çıksın."}},
      {&chkAraToplamlarCiksin_, {"chkAraToplamlarCiksin", "Ara toplamları yazdır."}},
      {&chkButceDisiAvans_, {"chkButceDisiAvans", "Bütçe dışı avans  var."}},
      {&chkSendikaAyriAyri_, {"chkSendikaAyriAyri", "Sendikaları ayrı ayrı yazdır"}},
      {&chkYansitmaOncesiToplam_, {"chkYansitmaOncesiToplam", "Yansıtma öncesi toplamı yazdır."}},
      {&chkYansitma_, {"chkYansitma", "Yansıtma hesaplarını yazdır."}},
      {&chkSayistayVizesi_, {"chkSayistayVizesi", "Sayıştay Vizesi kısmını yazdır."}},
      {&chkTutarSagda_, {"chkTutarSagda", "SGK Toplamlarını Göster"}},
      {&chkNormalPersonel_, {"chkNormalPersonel", "Normal Personeller Çıksın"}},
      {&chkButceGideriToplami_, {"chkButceGideriToplami", "Bütçe Gideri Toplamları Çıksın"}},
      {&chkKurumsalKodBasliktatamCiksin_, {"chkKurumsalKodBasliktatamCiksin", "Kurumsal Kod Başlıkta Tam Çıksın"}},
      {&chkBaslikTekSatir_, {"chkBaslikTekSatir", "AGİ GELİR VERGİSİNE İLAVE EDİLSİN"}}});
  pr->addStretch(1);
  duzen->addWidget(param, 1, 2, 2, 1);

  // The payee and the reasons.
  QGroupBox* ilgili = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("fraIlgilinin"), QStringLiteral("İlgilinin"));
  auto* il = new QGridLayout(ilgili);
  txtAdiSoyadi_ = metinKutusu(ilgili, QStringLiteral("txtAdiSoyadi"), 50);
  txtKimlikNo_ = metinKutusu(ilgili, QStringLiteral("txtKimlikNo"), 30);
  CmbBanka_ = new QComboBox(ilgili);
  CmbBanka_->setObjectName(QStringLiteral("CmbBanka"));
  txtHesapNo_ = metinKutusu(ilgili, QStringLiteral("txtHesapNo"), 35);
  txtBankaSaymanlikSubeKodu_ = metinKutusu(ilgili, QStringLiteral("txtBankaSaymanlikSubeKodu"), 12);
  // This table copies the pointers themselves, so the five controls have to be created above it.
  // Its order is the order of the rows on the screen.
  const std::pair<const char*, QWidget*> ilgiliSatirlari[] = {{" Adı Soyadı", txtAdiSoyadi_},
                                                               {" Kimlik No", txtKimlikNo_},
                                                               {" Banka Adı", CmbBanka_},
                                                               {" Hesap No", txtHesapNo_},
                                                               {" Şube Say.No", txtBankaSaymanlikSubeKodu_}};
  int r = 0;
  for (const auto& [etiket, w] : ilgiliSatirlari) {
    il->addWidget(new QLabel(QString::fromUtf8(etiket), ilgili), r, 0);
    il->addWidget(w, r, 1);
    ++r;
  }
  il->setColumnStretch(1, 1);
  QGroupBox* neden = NakitFisiEkrani::Cerceve(sayfa, QStringLiteral("fraDuzenlemeNedeni"), QStringLiteral("Düzenleme Nedeni / Ekler"));
  auto* ne = new QVBoxLayout(neden);
  vspIlgiliNeden_ = new GridView(neden);
  vspIlgiliNeden_->setObjectName(QStringLiteral("vspIlgiliNeden"));
  vspIlgiliNeden_->setSheet(&fis_.ilgiliNeden());
  fis_.ilgiliNeden().setColWidth(1, 34);
  NakitFisiEkrani::TumSatirlar(vspIlgiliNeden_, 8);
  ne->addWidget(vspIlgiliNeden_);
  sol->addWidget(ilgili);
  orta->addWidget(neden);
  // Spare width goes to the middle column with the persons, and spare height to row 2, which the
  // three lower blocks span together with row 1.
  duzen->setColumnStretch(1, 1);
  duzen->setRowStretch(2, 1);
  return sayfa;
}

// Builds the page of calculated lines: the grid with its caption strip and move arrows, and the
// totals beneath. Amounts can be typed into the grid, while the total boxes are read-only and
// filled by toplamlariGoster.
QWidget* frmGenelNakitFisi::detayKur() {
  auto* sayfa = new QGroupBox(QStringLiteral("Detay Bilgileri"), this);
  sayfa->setObjectName(QStringLiteral("fraDetay"));
  auto* d = new QVBoxLayout(sayfa);
  auto* satir = new QHBoxLayout;
  vspDetay_ = new GridView(sayfa);
  vspDetay_->setObjectName(QStringLiteral("vspDetay"));
  vspDetay_->setSheet(&fis_.detay());
  vspDetay_->setVisibleRowsHint(16);
  Sheet& ds = fis_.detay();
  ds.setColWidth(GenelNakitFisi::dHesap, 5);
  // The code columns up to 11, where the last group of codes ends, share one narrow width. The
  // caption groups below use the same boundary.
  for (int c = GenelNakitFisi::dFonk1; c <= 11; ++c) ds.setColWidth(c, 3);
  ds.setColWidth(GenelNakitFisi::dBorc, 13);
  ds.setColWidth(GenelNakitFisi::dAlacak, 13);
  ds.setColWidth(GenelNakitFisi::dAdi, 36);
  ds.setColWidth(GenelNakitFisi::dSendika, 7);
  // Hidden, but still in use: its combo index tells KalemSec and detayDugmesi which item a line
  // stands for. Removing the column would break both.
  ds.setColHidden(GenelNakitFisi::dKalem, true);
  // The numbers are sheet columns and have to follow if a column is added or moved. Column 15
  // belongs to no group and gets no caption.
  d->addWidget(new BaslikSeridi(vspDetay_,
                                {{QStringLiteral("Hes."), 1, 1},
                                 {QStringLiteral("Fonksiyonel Kod"), 2, 6},
                                 {QStringLiteral("Fin."), 7, 7},
                                 {QStringLiteral("Ekonomik Kod"), 8, 11},
                                 {QStringLiteral("Tutar"), 12, 13},
                                 {QStringLiteral("Hesap/Ayrıntı"), 14, 14},
                                 {QStringLiteral("Eczane"), 16, 16}},
                                sayfa));
  satir->addWidget(vspDetay_, 1);
  UpDown1_ = new mvx::ui::UpDownArrows(sayfa);
  UpDown1_->setObjectName(QStringLiteral("UpDown1"));
  satir->addWidget(UpDown1_, 0, Qt::AlignVCenter);
  d->addLayout(satir, 1);

  auto* toplam = new QHBoxLayout;
  txtBorcToplami_ = hesapKutusu(sayfa, QStringLiteral("txtBorcToplami"));
  txtAlacakToplami_ = hesapKutusu(sayfa, QStringLiteral("txtAlacakToplami"));
  txtKesintiToplami_ = hesapKutusu(sayfa, QStringLiteral("txtKesintiToplami"));
  txtAsilBorcToplami_ = hesapKutusu(sayfa, QStringLiteral("txtAsilBorcToplami"));
  txtAsilKesintiToplami_ = hesapKutusu(sayfa, QStringLiteral("txtAsilKesintiToplami"));
  txtAsilBorcToplamit_ = hesapKutusu(sayfa, QStringLiteral("txtAsilBorcToplamit"));
  txtOgiToplami_ = hesapKutusu(sayfa, QStringLiteral("txtOgiToplami"));
  // The same totals again: kept for the print, not shown.
  for (QLineEdit* k : {txtAsilBorcToplami_, txtAsilKesintiToplami_, txtAsilBorcToplamit_, txtOgiToplami_}) k->hide();
  toplam->addWidget(new QLabel(QStringLiteral(" Toplamlar"), sayfa));
  toplam->addWidget(txtBorcToplami_);
  toplam->addWidget(txtAlacakToplami_);
  toplam->addSpacing(24);
  toplam->addWidget(new QLabel(QStringLiteral(" Kesinti Toplamı"), sayfa));
  toplam->addWidget(txtKesintiToplami_);
  toplam->addStretch(1);
  d->addLayout(toplam);
  return sayfa;
}

// Builds the two panels that open over the form, both hidden until their button is clicked. The
// first shows a sheet of the model and needs no copying; the boxes of the second are plain text,
// carried by onaylariGoster and onaylariOku.
void frmGenelNakitFisi::panelleriKur() {
  fraTetkikEden_ = new QFrame(this);
  fraTetkikEden_->setObjectName(QStringLiteral("fraTetkikEden"));
  auto* t = new QVBoxLayout(fraTetkikEden_);
  vspTetkikEden_ = new GridView(fraTetkikEden_);
  vspTetkikEden_->setObjectName(QStringLiteral("vspTetkikEden"));
  vspTetkikEden_->setSheet(&fis_.tetkikEden());
  fis_.tetkikEden().setColWidth(1, 30);
  NakitFisiEkrani::TumSatirlar(vspTetkikEden_, 9);
  t->addWidget(vspTetkikEden_);
  auto* kapat = mvx::ui::namedButton(fraTetkikEden_, QStringLiteral("cmdTetkikEdenKapat"), QStringLiteral("Kapat"));
  t->addWidget(kapat, 0, Qt::AlignRight);
  connect(kapat, &QPushButton::clicked, fraTetkikEden_, &QWidget::hide);
  mvx::ui::makePanel(fraTetkikEden_, QStringLiteral("Tetkik Eden /Ödemeye Esas Belgenin"));
  fraTetkikEden_->hide();

  Frm_Onay_ = new QFrame(this);
  Frm_Onay_->setObjectName(QStringLiteral("Frm_Onay"));
  auto* o = new QVBoxLayout(Frm_Onay_);
  auto* bloklar = new QHBoxLayout;
  // One filter serves the twelve name boxes and the description box, as it keeps no state and
  // learns the box from the event. The form owns it.
  auto* suzgec = new TirnakSuzgeci(this);
  for (int b = 0; b < 4; ++b) {
    QGroupBox* blok = NakitFisiEkrani::Cerceve(Frm_Onay_, QStringLiteral("fraOnay%1").arg(b + 1), QStringLiteral("Onay-%1 ").arg(b + 1));
    auto* bd = new QVBoxLayout(blok);
    for (int s = 0; s < 3; ++s) {
      QLineEdit* k = metinKutusu(blok, QStringLiteral("wonay%1_%2").arg(b + 1).arg(s + 1), 60);
      // Takes any text without a double quote, the empty text included. The filter installed next
      // adds the warning that a validator alone would not give.
      k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), k));
      k->installEventFilter(suzgec);
      mvx::ui::fitWidthToCharacters(k, 22);
      bd->addWidget(k);
      // Indexes start at 0 and object names at 1: wonay1_1 is wonay_[0][0] and wonay4_3 is
      // wonay_[3][2]. The model's bloklar uses the same zero-based pair.
      wonay_[size_t(b)][size_t(s)] = k;
    }
    bloklar->addWidget(blok);
  }
  o->addLayout(bloklar);
  auto* ac = new QHBoxLayout;
  ac->addWidget(new QLabel(QStringLiteral("Onay Açiklaması"), Frm_Onay_));
  txtOnayAciklama_ = metinKutusu(Frm_Onay_, QStringLiteral("txtOnayAciklama"), 250);
  txtOnayAciklama_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), this));
  txtOnayAciklama_->installEventFilter(suzgec);
  ac->addWidget(txtOnayAciklama_, 1);
  o->addLayout(ac);
  auto* kapat2 = mvx::ui::namedButton(Frm_Onay_, QStringLiteral("Command1"), QStringLiteral("Kapat"));
  o->addWidget(kapat2, 0, Qt::AlignRight);
  connect(kapat2, &QPushButton::clicked, Frm_Onay_, &QWidget::hide);
  mvx::ui::makePanel(Frm_Onay_, QStringLiteral("Listede Çıkmasını istediğiniz onayları Seçiniz"));
  Frm_Onay_->hide();
}

// The kind of signal is chosen with ekraniYenile in mind. The signals textEdited, activated and
// clicked stay silent when code sets text, index or tick, so filling the screen does not start
// those handlers; toggled does fire and needs the guard yukleniyor_.
void frmGenelNakitFisi::baglantilariKur() {
  connect(cmdHesapla_, &QPushButton::clicked, this, [this] { cmdHesapla_Click(); });
  connect(cmdYazdir_, &QPushButton::clicked, this, [this] { cmdYazdir_Click(); });
  connect(cmdDetay_, &QPushButton::clicked, this, [this] { cmdDetay_Click(); });
  connect(cmdNakitSec_, &QPushButton::clicked, this, [this] { cmdNakitSec_Click(); });
  connect(cmdKopyala_, &QPushButton::clicked, this, [this] { cmdKopyala_Click(); });
  connect(cmdStandartTanimYukle_, &QPushButton::clicked, this, [this] { cmdStandartTanimYukle_Click(); });
  connect(cmdSil_, &QPushButton::clicked, this, [this] { cmdSil_Click(); });
  connect(CmdCikis_, &QPushButton::clicked, this, [this] { CmdCikis_Click(); });
  // The ticks are set in the sheet the grid already shows, so no refresh of the screen follows.
  connect(cmdIsaretli_, &QPushButton::clicked, this, [this] { fis_.TumunuIsaretle(true); });
  connect(cmdIsaretsiz_, &QPushButton::clicked, this, [this] { fis_.TumunuIsaretle(false); });
  connect(cmdTetkikEden_, &QPushButton::clicked, this, [this] { mvx::ui::showPanel(fraTetkikEden_, cmdTetkikEden_); });
  connect(cmdOnay_, &QPushButton::clicked, this, [this] { mvx::ui::showPanel(Frm_Onay_, cmdOnay_); });
  connect(Command2_, &QPushButton::clicked, this, [this] {
    fis_.detay().setColHidden(GenelNakitFisi::dKalem, false);
    gorunum_->setCurrentWidget(fraDetay_);
  });
  NakitFisiEkrani::NakitBilgileriBagla(CmdNakitBilgileri_, this, &ekranAcici_, haklar_);

  // The code box: entering saves the definition shown, leaving loads the number typed.
  txtNakitKodu_->installEventFilter(this);
  connect(txtNakitAciklama_, &QLineEdit::textEdited, this, [this](const QString& t) { fis_.baslik.txtAd = t; });
  // Unlike textEdited, textChanged also fires when ekraniYenile sets the date, and then puts the
  // box's masked text back into the model.
  connect(mskIslemTarihi_, &QLineEdit::textChanged, this, [this] { fis_.islemTarihi = mskIslemTarihi_->maskedText(); });
  for (QLineEdit* kutu : {txtAdiSoyadi_, txtKimlikNo_, txtHesapNo_, txtBankaSaymanlikSubeKodu_})
    connect(kutu, &QLineEdit::textEdited, this, [this] { odemeOku(); });
  connect(CmbBanka_, &QComboBox::activated, this, [this](int i) { bankaSecildi(i); });

  // Takes the check boxes that exist at this moment, so an option must be created before this call
  // to be connected.
  for (QCheckBox* c : findChildren<QCheckBox*>())
    connect(c, &QCheckBox::toggled, this, [this, c](bool isaretli) {
      // Filling the screen ticks the boxes one by one. Without this return, the first change would
      // read the boxes not yet filled back into the model and overwrite the definition just
      // loaded.
      if (yukleniyor_) return;
      if (c == chkButceDisiAvans_) {
        // This option and the separate unions go through their own setters, because secenekleriOku
        // does not read these two boxes. The setter must run first, since secenekleriOku uses
        // bytButceDisiAvansVar to decide on the subtotals.
        fis_.ButceDisiAvansAyarla(isaretli);
      } else if (c == chkSendikaAyriAyri_) {
        fis_.SendikaAyriAyriAyarla(isaretli);
      } else if (c == chkYansitma_ && !isaretli) {
        fis_.baslik.bytYansitmaOncesiToplam = false;
      }
      secenekleriOku();
      // Shows what one option does to others, such as subtotals that can no longer be ticked once
      // there is an off-budget advance.
      ekraniYenile();
      // Comes last, when the tick is already in baslik.bytNormalPersonel for the model to use.
      if (c == chkNormalPersonel_) PersonelGetir();
    });
  connect(cmb_PersonelTuru_, &QComboBox::activated, this, [this](int i) {
    // The index counts in the list ekraniYenile chose by sgkListesi, so the same number can name
    // another kind in the other list.
    fis_.personelTuru = i;
    PersonelGetir();
  });
  for (int i = 0; i < 2; ++i)
    connect(OPT_ISLEM_AYI_[i], &QRadioButton::clicked, this, [this, i] {
      // The month has to be set before the calculation, which runs at once so that the lines do
      // not keep the figures of the other month.
      fis_.AySec(durum().donem, i);
      cmdHesapla_Click();
    });
  for (QRadioButton* o : {optAdSoyad_, optSoyadAd_, optGorevYeri_, optKartNo_, optPerNo_})
    connect(o, &QRadioButton::clicked, this, [this] { siralamaSecildi(); });

  // Persons: a click on the tick, a double click on the row, Space (and the next row).
  vspPersonel_->setEnterAction(GridView::EnterAction::LeaveGrid);
  connect(vspPersonel_, &GridView::cellDoubleClicked, this, [this](int sutun, int satir) {
    // Rows below 1 are headings. The tick column is left out because a click there already turns
    // the tick, and a second turn here would undo it.
    if (satir < 1 || sutun == GenelNakitFisi::pSec) return;
    Sheet& s = fis_.personel();
    // A row whose cell is not a check box has nothing to turn and is passed over.
    if (s.kind(satir, GenelNakitFisi::pSec) != mvx::grid::CellKind::Check) return;
    s.setTicked(satir, GenelNakitFisi::pSec, !s.isTicked(satir, GenelNakitFisi::pSec));
  });
  connect(vspPersonel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->key() != Qt::Key_Space) return;
    *handled = true;
    const int satir = vspPersonel_->activeRow();
    Sheet& s = fis_.personel();
    if (satir < 1) return;
    if (s.kind(satir, GenelNakitFisi::pSec) == mvx::grid::CellKind::Check)
      s.setTicked(satir, GenelNakitFisi::pSec, !s.isTicked(satir, GenelNakitFisi::pSec));
    // The step down happens even on a row without a tick and stops at the last row. Pressed on row
    // 3 of 5, Space turns that tick and moves to row 4; on row 5 the cursor stays.
    if (satir < s.maxRows()) vspPersonel_->setActiveCell(satir + 1, vspPersonel_->activeCol());
  });

  // Lines: an item chosen, the Detay button, a typed amount, the spin.
  connect(vspDetay_, &GridView::comboSelChanged, this, [this](int sutun, int satir) {
    // The choice is passed on as a position in the combo's list, the same index detayDugmesi
    // compares with kBireyselEmeklilik.
    if (sutun == GenelNakitFisi::dKalem) fis_.KalemSec(satir, fis_.detay().comboIndex(satir, sutun));
  });
  connect(vspDetay_, &GridView::buttonClicked, this, [this](int sutun, int satir) {
    if (sutun == GenelNakitFisi::dSendika) detayDugmesi(satir);
  });
  connect(vspDetay_, &GridView::editModeChanged, this, [this](int sutun, int satir, bool giriyor, bool) {
    // Kept on entering the cell, since the typed text has replaced it by the time tutarDegisti
    // finds it unreadable and has to put it back.
    if (giriyor) duzenlenenMetin_ = fis_.detay().text(satir, sutun);
  });
  connect(vspDetay_, &GridView::cellChanged, this, [this](int sutun, int satir) { tutarDegisti(sutun, satir); });
  connect(UpDown1_, &mvx::ui::UpDownArrows::stepped, this, [this](int adim) {
    // The column is held at 1 or more, so that setActiveCell gets a real column even when none is
    // active.
    const int satir = vspDetay_->activeRow(), sutun = std::max(1, vspDetay_->activeCol());
    // A positive step moves the line up, towards smaller row numbers: row 5 with a step of 1 goes
    // to row 4. The cursor follows when the move succeeds, so repeated clicks carry the same line
    // further.
    if (fis_.SatirTasi(satir, -adim)) vspDetay_->setActiveCell(satir - adim, sutun);
  });
}

// ---- the model and the controls ------------------------------------------------------------------

void frmGenelNakitFisi::ekraniYenile() {
  yukleniyor_ = true;
  const GenelNakitFisi& f = fis_;
  const NakitFisi::TanimBasligi& b = f.baslik;
  txtNakitKodu_->setText(f.kodMetni);
  txtNakitAciklama_->setText(b.txtAd);
  mskIslemTarihi_->setText(f.islemTarihi);
  // Pairs each option box with its field. A new option needs a line here and one in
  // secenekleriOku, or it will be shown but not kept, or kept but not shown.
  const std::pair<QCheckBox*, bool> kutular[] = {{chkKisaVadeliYasliliktaCiksin_, b.bytKisaVadeliYasliliktaCiksin},
                                                 {chkSosyalYardimUcretteCiksin_, b.bytSosyalYardimUcretteCiksin},
                                                 {chkEmekliTazminati160HesaptaCiksin_, b.bytEmTazm160Hesapta},
                                                 {chkAraToplamlarCiksin_, b.bytAraToplamlariYaz},
                                                 {chkButceDisiAvans_, b.bytButceDisiAvansVar},
                                                 {chkSendikaAyriAyri_, b.bytSendikalarAyriAyri},
                                                 {chkYansitmaOncesiToplam_, b.bytYansitmaOncesiToplam},
                                                 {chkYansitma_, b.bytYansitma},
                                                 {chkSayistayVizesi_, b.bytSayistayVizesi},
                                                 {chkTutarSagda_, b.bytTutarSagda},
                                                 {chkNormalPersonel_, b.bytNormalPersonel},
                                                 {chkButceGideriToplami_, b.bytButceGideriToplami},
                                                 {chkKurumsalKodBasliktatamCiksin_, b.bytKurumsalKodBasliktatamCiksin},
                                                 {chkBaslikTekSatir_, b.bytBaslikTekSatir}};
  for (const auto& [k, v] : kutular) k->setChecked(v);
  // The same two dependencies as in secenekleriOku: no subtotals with an off-budget advance, and a
  // total before the reflection accounts only when those are printed.
  chkAraToplamlarCiksin_->setEnabled(!b.bytButceDisiAvansVar);
  chkYansitmaOncesiToplam_->setEnabled(b.bytYansitma);
  chkNormalPersonel_->setVisible(fis_.bytSSK() == 1);
  // The minimum living allowance is paid only in months under the earlier rules.
  chkBaslikTekSatir_->setVisible(!Hesaplama::IstisnaKurallari(durum().donem));
  cmdHesapla_->setText(f.hesaplaBasligi);
  txtAdiSoyadi_->setText(b.txtAdiSoyadi);
  txtKimlikNo_->setText(b.txtKimlikNo);
  txtHesapNo_->setText(b.txtHesapNo);
  txtBankaSaymanlikSubeKodu_->setText(b.txtBankaSaymanlikSubeKodu);
  if (CmbBanka_->count() != f.bankalar.size()) {
    CmbBanka_->clear();
    CmbBanka_->addItems(f.bankalar);
  }
  // Setting the index from code does not emit activated, so bankaSecildi is not started and does
  // not load the definition again.
  CmbBanka_->setCurrentIndex(f.banka);
  const QStringList& turler = f.sgkListesi ? SgkPersonelTurleri() : GenelPersonelTurleri();
  // The list is refilled when its length or first entry differs from the wanted one. The length is
  // compared first, which also covers the first filling, when the combo is still empty.
  if (cmb_PersonelTuru_->count() != turler.size() || cmb_PersonelTuru_->itemText(0) != turler.first()) {
    cmb_PersonelTuru_->clear();
    cmb_PersonelTuru_->addItems(turler);
  }
  cmb_PersonelTuru_->setCurrentIndex(f.personelTuru);
  cmb_PersonelTuru_->setVisible(f.personelTuruGorunur);
  lblPersonelTuru_->setVisible(f.personelTuruGorunur);
  FRA_AY_SECIMI_->setVisible(f.aySecimiGorunur);
  for (int i = 0; i < 2; ++i) OPT_ISLEM_AYI_[i]->setText(f.aySecimi[i]);
  onaylariGoster();
  toplamlariGoster();
  // Remembers the number now on the screen; txtNakitKodu_LostFocus compares with it to see whether
  // the persons have to be fetched again.
  oncekiKod_ = f.kod();
  yukleniyor_ = false;
}

// Kept apart from ekraniYenile so that a typed amount or a closed detail dialog renews the totals
// alone and leaves the other controls as they are.
void frmGenelNakitFisi::toplamlariGoster() {
  const KalemToplamlari& t = fis_.toplamlar;
  txtBorcToplami_->setText(tutar(t.borc));
  txtAlacakToplami_->setText(tutar(t.alacak));
  txtAsilBorcToplami_->setText(tutar(t.asilBorc));
  txtAsilBorcToplamit_->setText(tutar(t.asilBorc));
  txtAsilKesintiToplami_->setText(tutar(t.asilKesinti));
  txtKesintiToplami_->setText(tutar(t.asilKesinti));
  txtOgiToplami_->setText(tutar(t.ogi));
  // Blue when the two sides balance, red otherwise.
  const QString renk = t.dengeli() ? QStringLiteral("color: rgb(0, 0, 255);") : QStringLiteral("color: rgb(255, 0, 0);");
  txtBorcToplami_->setStyleSheet(renk);
  txtAlacakToplami_->setStyleSheet(renk);
}

// Reads the option boxes into the definition, except the off-budget advance and the separate
// unions, which the toggle handler passes to their setters. Hidden boxes are read as well: they
// still hold what ekraniYenile put there, so the stored value goes through unchanged.
void frmGenelNakitFisi::secenekleriOku() {
  NakitFisi::TanimBasligi& b = fis_.baslik;
  b.bytKisaVadeliYasliliktaCiksin = chkKisaVadeliYasliliktaCiksin_->isChecked();
  b.bytSosyalYardimUcretteCiksin = chkSosyalYardimUcretteCiksin_->isChecked();
  b.bytEmTazm160Hesapta = chkEmekliTazminati160HesaptaCiksin_->isChecked();
  // A tick left over from before the advance was chosen does not count: with bytButceDisiAvansVar
  // true the result is false.
  b.bytAraToplamlariYaz = chkAraToplamlarCiksin_->isChecked() && !b.bytButceDisiAvansVar;
  b.bytSayistayVizesi = chkSayistayVizesi_->isChecked();
  b.bytYansitma = chkYansitma_->isChecked();
  // Must follow the line that reads bytYansitma, as it uses the new value. With that option off,
  // this one is stored as false even if its box is ticked.
  b.bytYansitmaOncesiToplam = chkYansitmaOncesiToplam_->isChecked() && b.bytYansitma;
  b.bytTutarSagda = chkTutarSagda_->isChecked();
  b.bytNormalPersonel = chkNormalPersonel_->isChecked();
  b.bytButceGideriToplami = chkButceGideriToplami_->isChecked();
  b.bytKurumsalKodBasliktatamCiksin = chkKurumsalKodBasliktatamCiksin_->isChecked();
  b.bytBaslikTekSatir = chkBaslikTekSatir_->isChecked();
}

// Takes the four payee texts. The bank is not among them, because its choice reaches the model
// through bankaSecildi, which also reloads.
void frmGenelNakitFisi::odemeOku() {
  fis_.baslik.txtAdiSoyadi = txtAdiSoyadi_->text();
  fis_.baslik.txtKimlikNo = txtKimlikNo_->text();
  fis_.baslik.txtHesapNo = txtHesapNo_->text();
  fis_.baslik.txtBankaSaymanlikSubeKodu = txtBankaSaymanlikSubeKodu_->text();
}

void frmGenelNakitFisi::onaylariGoster() {
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 3; ++s) wonay_[size_t(b)][size_t(s)]->setText(fis_.onaylar.bloklar[size_t(b)][size_t(s)]);
  txtOnayAciklama_->setText(fis_.onaylar.aciklama);
}

// Copies the signatory boxes to the model and tells whether they differ from what was last loaded
// or written. The yardstick itself is not touched, so a call made for printing does not hide a
// change from onayDosyasiniYaz.
bool frmGenelNakitFisi::onaylariOku() {
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 3; ++s) fis_.onaylar.bloklar[size_t(b)][size_t(s)] = wonay_[size_t(b)][size_t(s)]->text();
  fis_.onaylar.aciklama = txtOnayAciklama_->text();
  return fis_.onaylar != yazilanOnaylar_;
}

// Takes the number from the box first, so the definition is stored under the number the user sees.
// The other fields are saved as the model holds them; callers that must be sure of the latest
// values run secenekleriOku and odemeOku before.
void frmGenelNakitFisi::tanimKaydet() {
  fis_.kodMetni = txtNakitKodu_->text();
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:TanimKaydet"),
                  [this] { fis_.TanimKaydet(durum().donem, haklar_.yazma); }, Komut::HataDavranisi::Uyari, this);
}

void frmGenelNakitFisi::onayDosyasiniYaz() {
  if (!onaylariOku()) return;
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:OnayDosyasiYaz"), [this] {
    OnayDosyasiYaz(durum().ProgramYolu, durum().AktifKurumNo, fis_.onaylar);
    // Set inside the command, after the write. If writing throws, the old copy stays, the texts
    // still count as changed, and the next call tries again.
    yazilanOnaylar_ = fis_.onaylar;
  }, Komut::HataDavranisi::Uyari, this);
}

// ---- the procedures -------------------------------------------------------------------------------

void frmGenelNakitFisi::PersonelGetir() {
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:PersonelGetir"), [this] { fis_.PersonelGetir(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
}

void frmGenelNakitFisi::SGK_EKDERS_EKRAN_DOLDUR() {
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:SGK_EKDERS_EKRAN_DOLDUR"),
                  [this] { fis_.SGK_EKDERS_EKRAN_DOLDUR(durum().donem); }, Komut::HataDavranisi::Uyari, this);
  ekraniYenile();
}

// Loads the definition of the number typed. It is also called directly by cmdNakitSec_Click, where
// the number comes from the selection list and not from the keyboard.
void frmGenelNakitFisi::txtNakitKodu_LostFocus() {
  // The typed number is taken before the clearing and put back after it, because TanimYukle gets
  // no number as an argument and works from the model.
  const QString kod = txtNakitKodu_->text().trimmed();
  fis_.EkraniTemizle();
  fis_.kodMetni = kod;
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:txtNakitKodu_LostFocus"), [this] { fis_.TanimYukle(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
  // The kind list a definition takes its persons from depends on its number.
  const bool yeniNumara = fis_.kod() != oncekiKod_;
  ekraniYenile();
  if (yeniNumara) PersonelGetir();
}

// Calculates from the values now on the screen and, on success, turns to the lines page. The three
// ways out share one pattern: give the cursor back, then renew the screen from whatever state the
// model is in.
void frmGenelNakitFisi::cmdHesapla_Click() {
  secenekleriOku();
  odemeOku();
  // Override cursors are stacked, so this one needs exactly one restore on each path. It is given
  // back before a message appears, or the wait cursor would lie over the box to be answered.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    fis_.cmdHesapla_Click(durum().donem);
    QApplication::restoreOverrideCursor();
  } catch (const SecimEksik& e) {
    QApplication::restoreOverrideCursor();
    // A missing choice brings its own text and title and is shown as a plain warning, apart from
    // the general errors handled below.
    mvx::ui::warning(e.mesaj(), e.baslik(), this);
    ekraniYenile();
    return;
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    ekraniYenile();
    // The bare throw raises the exception being handled once more, inside the command, so it is
    // reported like errors from the other commands. It works because this call still stands within
    // the catch block.
    Komut::Calistir(QStringLiteral("frmGenelNakitFisi:cmdHesapla_Click"), [&] { throw; }, Komut::HataDavranisi::Uyari,
                    this);
    return;
  }
  ekraniYenile();
  // Warnings do not stop the calculation: the results are already on the screen, and the messages
  // are shown together, one to a line.
  if (!fis_.uyarilar.isEmpty()) mvx::ui::warning(fis_.uyarilar.join(u'\n'), QStringLiteral("Uyarı"), this);
  // cmdDetay_Click switches back and forth, so it is called from the general page alone. On the
  // lines page it would lead away from the results.
  if (gorunum_->currentWidget() == fraGenel_) cmdDetay_Click();
}

// Switches between the two pages. The caption names the page the next click leads to, so it is the
// opposite of the one being shown.
void frmGenelNakitFisi::cmdDetay_Click() {
  if (gorunum_->currentWidget() == fraDetay_) {
    cmdDetay_->setText(QStringLiteral("&Kalem Bilgileri (F5)"));
    gorunum_->setCurrentWidget(fraGenel_);
  } else {
    cmdDetay_->setText(QStringLiteral("&Genel Bilgiler (F5)"));
    gorunum_->setCurrentWidget(fraDetay_);
  }
  // The new caption brings another letter key, so the keys are bound afresh; otherwise the old
  // letter would remain in force.
  davranis_->bindCaptionKeys();
}

// Brings the model up to date and saves the definition before the report is built, so the paper
// and the stored definition agree. The checks that follow can still end the printing, but the
// saving has been done by then.
void frmGenelNakitFisi::cmdYazdir_Click() {
  secenekleriOku();
  odemeOku();
  onaylariOku();
  tanimKaydet();
  // The payee: the one person ticked, when exactly one is.
  const QList<int> secili = fis_.seciliKisiler();
  // 0 stands for no single payee: with one person ticked, number 12, kisi is 12; with 12 and 15
  // ticked, or nobody, it is 0.
  const int kisi = secili.size() == 1 ? secili.first() : 0;
  std::unique_ptr<actGenelNakitFisi> rapor;
  const bool tamam = Komut::Calistir(QStringLiteral("frmGenelNakitFisi:cmdYazdir_Click"), [&] {
    rapor = std::make_unique<actGenelNakitFisi>(
        fis_.Baski(durum().donem, kisi, false, durum().ParaBirimiAdi, durum().KurusBirimiAdi));
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return;
  // Without lines there is nothing to print, and the user is sent to the calculation first.
  if (fis_.lngYazilacakSatirSayisi == 0) {
    mvx::ui::warning(QStringLiteral("Yazdırılacak kalem yok. Lütfen Hesapla düğmesini tıklayınız."),
                     QStringLiteral("Yazdırılacak kalem yok"), this);
    return;
  }
  // An empty text means there is nothing to ask. Otherwise the user may print an unbalanced
  // voucher knowingly, with No as the preset answer.
  const QString denge = NakitFisi::DengesizlikMesaji(fis_.toplamlar, durum().ParaBirimiAdi);
  if (!denge.isEmpty() &&
      !mvx::ui::askYesNo(denge + QStringLiteral("\n\nYine de yazdırılsın mı?"), QStringLiteral("Nakit fişi dengeli değil"),
                         mvx::ui::Answer::No, this))
    return;
  // A previewer set on the form takes the place of the viewer. It gets the report by reference and
  // must be done with it on return, since the report is destroyed at the end of this method.
  if (onizleyici_)
    onizleyici_(*rapor, this);
  else
    rpt::ReportViewer::exec(*rapor, this);
}

// Saves the definition on the screen before another one replaces it. A result of 0 means nothing
// was chosen, and the screen stays as it was.
void frmGenelNakitFisi::cmdNakitSec_Click() {
  tanimKaydet();
  const int secilen = NakitFisiEkrani::TanimSec(this, haklar_.yazma);
  if (secilen == 0) return;
  txtNakitKodu_->setText(QString::number(secilen));
  // Setting the text does not move the focus, so the load is called by hand. The box and kodMetni
  // then agree, and a later loss of focus does not load a second time.
  txtNakitKodu_LostFocus();
  txtNakitAciklama_->setFocus();
}

// The save comes first so that the copy is made from what is on the screen, not from an older
// stored state. An empty code box passes 0 as the number.
void frmGenelNakitFisi::cmdKopyala_Click() {
  tanimKaydet();
  const int kod = txtNakitKodu_->text().trimmed().toInt();
  NakitFisiEkrani::TanimKopyala(this, QStringLiteral("frmGenelNakitFisi:cmdKopyala_Click"), kod, *davranis_, haklar_.yazma);
}

void frmGenelNakitFisi::cmdStandartTanimYukle_Click() {
  tanimKaydet();
  // The clearing is handed over as a function, leaving it to the shared command to decide when the
  // screen is emptied.
  NakitFisiEkrani::StandartTanimYukle(this, *davranis_, haklar_.yazma, [this] {
    fis_.EkraniTemizle();
    ekraniYenile();
  });
}

void frmGenelNakitFisi::cmdSil_Click() {
  const int kod = txtNakitKodu_->text().trimmed().toInt();
  // A false result leaves the screen untouched; the form is emptied after a deletion that went
  // through. Nothing is saved beforehand, unlike in copying and selecting.
  if (!NakitFisiEkrani::TanimSil(this, QStringLiteral("frmGenelNakitFisi:cmdSil_Click"), kod, *davranis_, haklar_.yazma)) return;
  fis_.EkraniTemizle();
  ekraniYenile();
}

// Goes back one step at a time: an open panel is closed first, then the lines page gives way to
// the general page, and the window closes last. From the lines page with the panel open, that
// takes three clicks.
void frmGenelNakitFisi::CmdCikis_Click() {
  if (fraTetkikEden_->isVisible()) {
    fraTetkikEden_->hide();
    vspIlgiliNeden_->setFocus();
    return;
  }
  // Changed signatories are written even when this click merely changes the page. The close event
  // calls the same method again, which finds no difference and returns.
  onayDosyasiniYaz();
  if (gorunum_->currentWidget() == fraDetay_) {
    cmdDetay_Click();
    return;
  }
  close();
}

// Loads the same definition again for the bank chosen, without clearing the screen first. The
// index and the options go to the model before the load, and the refresh then shows what the load
// made of them.
void frmGenelNakitFisi::bankaSecildi(int indeks) {
  fis_.banka = indeks;
  secenekleriOku();
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:CmbBanka_Click"), [this] { fis_.TanimYukle(durum().donem); },
                  Komut::HataDavranisi::Uyari, this);
  ekraniYenile();
}

// The five buttons share one frame and exclude each other, so one of these tests holds and the
// sheet is sorted once.
void frmGenelNakitFisi::siralamaSecildi() {
  Sheet& s = fis_.personel();
  if (optAdSoyad_->isChecked()) genelmodule::SortGrid(s, GenelNakitFisi::pAdiSoyadi);
  if (optSoyadAd_->isChecked()) genelmodule::SortGrid(s, GenelNakitFisi::pSoyadiAdi);
  if (optGorevYeri_->isChecked()) genelmodule::SortGrid(s, GenelNakitFisi::pNo, GenelNakitFisi::pGorevYeri);
  if (optKartNo_->isChecked()) genelmodule::SortGrid(s, GenelNakitFisi::pVergiNo);
  if (optPerNo_->isChecked()) s.sortRows({{GenelNakitFisi::pNo}});
}

void frmGenelNakitFisi::detayDugmesi(int satir) {
  const int kalem = fis_.detay().comboIndex(satir, GenelNakitFisi::dKalem);
  // The individual pension item has its own dialog, and the other items open the one for the
  // unions. The cast to the common base is needed because the two branches of the conditional have
  // unrelated pointer types otherwise.
  frmGenelNakitFisiDetayi* d = kalem == kBireyselEmeklilik ? static_cast<frmGenelNakitFisiDetayi*>(bes_) : sendika_;
  mvx::ui::execModal(*d);
  // The dialog is modal, so it is closed by now, and amounts changed in it are taken into the
  // totals here.
  fis_.KalemToplamlariniHesapla();
  toplamlariGoster();
}

// Checks a typed debit or credit and brings the totals up to date. Changes in the other columns do
// not affect the sums and end at the first line.
void frmGenelNakitFisi::tutarDegisti(int sutun, int satir) {
  if (sutun != GenelNakitFisi::dBorc && sutun != GenelNakitFisi::dAlacak) return;
  const QString metin = fis_.detay().text(satir, sutun);
  // Two decimals and a range of plus or minus 999999999999.99. An empty cell is accepted as it
  // stands and is not rewritten below.
  const auto okunan = mvx::ui::NumberEdit::read(metin, 2, -999999999999.99, 999999999999.99);
  using R = mvx::ui::NumberEdit::Reading;
  if (okunan.reading != R::Valid && okunan.reading != R::Empty) {
    mvx::ui::warning(okunan.reading == R::Misread ? mvx::ui::NumberEdit::kMisreadText : mvx::ui::NumberEdit::kInvalidText,
                     mvx::ui::NumberEdit::kTitle, this);
    fis_.detay().setText(satir, sutun, duzenlenenMetin_);  // the stored value comes back
    return;
  }
  if (okunan.reading == R::Valid)
    fis_.detay().setText(satir, sutun, HucreMetni(Para::fromDoubleBankers(okunan.value)));
  fis_.KalemToplamlariniHesapla();
  toplamlariGoster();
}

// ---- the window ---------------------------------------------------------------------------------

void frmGenelNakitFisi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (aktiflestirildi_) return;
  aktiflestirildi_ = true;
  // The opener's preset, once per load.
  Komut::Calistir(QStringLiteral("frmGenelNakitFisi:Form_Activate"), [this] {
    fis_.Aktiflestir(durum().donem, haklar_.acilanFormAdi, false);
  }, Komut::HataDavranisi::Uyari, this);
  ekraniYenile();
  cmdHesapla_->setFocus();
}

// Closing saves without asking. The controls are read before tanimKaydet, since that method takes
// just the number from the screen and the rest from the model.
void frmGenelNakitFisi::closeEvent(QCloseEvent* event) {
  secenekleriOku();
  odemeOku();
  tanimKaydet();
  onayDosyasiniYaz();
  sendika_->hide();
  bes_->hide();
  QDialog::closeEvent(event);
}

// Watches the code box, whose number decides which definition the other controls belong to. The
// event is passed on to the base class, so the box still handles its focus as usual.
bool frmGenelNakitFisi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == txtNakitKodu_) {
    if (olay->type() == QEvent::FocusIn) {
      // On entry the text is still the old number, so this is the moment to save the definition
      // under it. It also sets kodMetni, with which the text is compared on leaving.
      secenekleriOku();
      odemeOku();
      tanimKaydet();
    } else if (olay->type() == QEvent::FocusOut) {
      // Leaving the box with the same number does not reload. With kodMetni 12, typing 15 loads
      // definition 15 and passing through with 12 does nothing; a number of 0 goes through the
      // load in either case.
      if (txtNakitKodu_->text().trimmed() != fis_.kodMetni.trimmed() || fis_.kod() == 0) txtNakitKodu_LostFocus();
    }
  }
  return QDialog::eventFilter(nesne, olay);
}
