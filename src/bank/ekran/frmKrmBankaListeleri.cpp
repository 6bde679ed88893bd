/*
 * Shows one dialog for two bank lists and runs the chosen engine over the ticked institutions. A
 * subclass constructor passes its engine's institution panel and pay options to kur, which builds
 * the controls and fills them from the databases. Yazdir_Click checks the copies, writes the ticks
 * into the engine's own options, and calls the virtual calistir under the progress frame. The
 * result comes back as messages plus an optional report, which goes to the preview. The base only
 * points at the engine's data, so kur must run before anything else uses the form.
 */
#include "bank/ekran/frmKrmBankaListeleri.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/GridGorunumu.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "engine/KesintiSabitleri.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using namespace Banka;

namespace {

// The group gets a vertical box layout at once; kutu and the branch page cast layout() to
// QVBoxLayout without a check and rely on this.
QGroupBox* cerceve(QWidget* sahip, const QString& ad, const QString& baslik) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  new QVBoxLayout(c);
  return c;
}

// The group must come from cerceve, because its layout is cast unchecked. Left alignment keeps the
// box at its own width instead of stretching it across the group.
QCheckBox* kutu(QGroupBox* c, const QString& ad, const QString& yazi) {
  auto* k = new QCheckBox(yazi, c);
  k->setObjectName(ad);
  static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
  return k;
}

QPushButton* dugme(QWidget* sahip, QBoxLayout* duzen, const QString& ad, const QString& yazi) {
  QPushButton* d = mvx::ui::namedButton(sahip, ad, yazi);
  duzen->addWidget(d);
  return d;
}

// A grid's header lights up while the grid has the focus.
void baslikVurgusu(mvx::grid::GridView* g) {
  // The grid is also the context object of both connections, so they end with it and the captured
  // pointer is not used after its death.
  QObject::connect(g, &mvx::grid::GridView::gotFocus, g, [g] { INFRA::GridHeaderHighlight(*g); });
  QObject::connect(g, &mvx::grid::GridView::lostFocus, g, [g] { INFRA::GridHeaderNormal(*g); });
}

}  // namespace

// ---- the common frame ----

KrmBankaFormu::KrmBankaFormu(const EkranHaklari& haklar, const QString& listeAdi, const QString& baslik,
                             QWidget* parent)
    : QDialog(parent), haklar_(haklar), listeAdi_(listeAdi) {
  // The list name serves three ends: object name here, first part of the command labels
  // ("name:step"), and key under which the number of copies is stored.
  setObjectName(listeAdi);
  Kabuk::AyaBagli(this);  // the working month's list: a month change opens it anew
  setWindowTitle(genelmodule::FormCaption(baslik));
  durum().AcilanFormAdi = listeAdi;
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it
}

KrmBankaFormu::~KrmBankaFormu() = default;

// This cannot be part of the base constructor: the references come from the subclass's motor_,
// which is constructed only after the base. Only pointers are kept, so the engine stays the owner
// of the ticks and options.
void KrmBankaFormu::kur(KurumSecimi& panel, KrmMaasSecenekleri& secenekler, const Etiketler& etiketler) {
  panel_ = &panel;
  secenekler_ = &secenekler;
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  // Left: "Kurum Seçimi" (and the subclass's pages over it).
  solSayfalar_ = new QStackedWidget(this);
  // This frame must be the first page added: the branch page's exit button returns to it by index
  // 0.
  auto* kurum = new mvx::liste::KurumSecimCercevesi(panel_->secim(), {}, solSayfalar_);
  solSayfalar_->addWidget(kurum);
  ust->addWidget(solSayfalar_, 1);

  // Right: the pay kinds, the differences and the copies.
  sagSutun_ = new QVBoxLayout;
  ust->addLayout(sagSutun_);
  QGroupBox* maas = cerceve(this, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas_ = kutu(maas, QStringLiteral("Chk_Maas"), etiketler.maas);
  Chk_Kistel_ = kutu(maas, QStringLiteral("Chk_Kıstel"), etiketler.kistel);
  Chk_Terfi_ = kutu(maas, QStringLiteral("Chk_Terfi"), etiketler.terfi);
  chk_EkDers_ = kutu(maas, QStringLiteral("chk_EkDers"), etiketler.ekDers);
  chk_Ogi_ = kutu(maas, QStringLiteral("chk_Ogi"), etiketler.agi);
  // The minimum living allowance is offered only for the years that paid it (before the
  // minimum-wage exemption of 2022).
  chk_Ogi_->setVisible(durum().donem.yil() < Hesaplama::kAgiKalkisYili);
  sagSutun_->addWidget(maas);
  QGroupBox* fark = cerceve(this, QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  chk_Fark_ = kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Cmb_Fark_ = new QListWidget(fark);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  // In this mode a click switches one row on or off and leaves the others alone, so several
  // periods can be picked without holding a key.
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 6);
  fark->layout()->addWidget(Cmb_Fark_);
  sagSutun_->addWidget(fark);
  auto* nusha = new QHBoxLayout;
  nusha->addWidget(new QLabel(QStringLiteral(" Çekilecek Nüsha Sayısı"), this));
  txtNushaSayisi_ = new QLineEdit(this);
  txtNushaSayisi_->setObjectName(QStringLiteral("txtNushaSayisi"));
  txtNushaSayisi_->setAlignment(Qt::AlignRight);
  txtNushaSayisi_->setMaximumWidth(txtNushaSayisi_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  nusha->addWidget(txtNushaSayisi_);
  nusha->addStretch(1);
  sagSutun_->addLayout(nusha);
  sagSutun_->addStretch(1);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ilerleme_->hide();
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  cmdOnay_ = dugme(this, dugmeler, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Yazdir_ = dugme(this, dugmeler, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(this, dugmeler, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  // Contents: every institution ticked, the range over all rows, the month's differences, the
  // stored copies.
  Komut::Calistir(listeAdi_ + QStringLiteral(":KurumYukle"), [this] { panel_->KurumYukle(durum().SabitDb); });
  // The frame was created before the institutions were loaded, so it has to be refreshed to show
  // them.
  kurum->yenile();
  Komut::Calistir(listeAdi_ + QStringLiteral(":FarkAylariniDoldur"),
                  [this] { genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem); });
  // The value 3 stays in the box when the stored count cannot be read, since the assignment below
  // is then not reached.
  int nushaSayisi = 3;
  Komut::Calistir(listeAdi_ + QStringLiteral(":NushaSayisiOku"),
                  [&] { nushaSayisi = KrmNushaSayisiOku(durum().SabitDb, listeAdi_); });
  txtNushaSayisi_->setText(QString::number(nushaSayisi));
  Chk_Maas_->setChecked(true);

  cmdOnay_->setEnabled(false);  // until the approval selection is given
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    // The function is looked up at the click, not captured here, so one set or replaced after kur
    // takes effect.
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(Yazdir_, &QPushButton::clicked, this, &KrmBankaFormu::Yazdir_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), Yazdir_);
}

void KrmBankaFormu::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  // Passing an empty function greys the button again. The button exists only after kur, which the
  // subclass constructors call.
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

// Copies the state of the controls into the engine's options object; the engine's run takes no pay
// kinds as arguments, so this has to come before calistir.
void KrmBankaFormu::secenekleriOku() {
  KrmMaasSecenekleri& s = *secenekler_;
  s.maas = Chk_Maas_->isChecked();
  s.kistel = Chk_Kistel_->isChecked();
  s.terfi = Chk_Terfi_->isChecked();
  s.ekDers = chk_EkDers_->isChecked();
  // The year is tested here as well as where the box is hidden, so a tick set on the hidden box
  // still gives false from kAgiKalkisYili on.
  s.agi = chk_Ogi_->isChecked() && durum().donem.yil() < Hesaplama::kAgiKalkisYili;
  s.fark = chk_Fark_->isChecked();
  // The options object outlives a run, so the list is emptied first: two runs with the same two
  // periods selected would otherwise leave four numbers. The periods are gathered even with "Fark
  // Dahil" unticked; that choice travels separately in fark.
  s.farkNumaralari.clear();
  for (int i = 0; i < Cmb_Fark_->count(); ++i)
    if (Cmb_Fark_->item(i)->isSelected()) s.farkNumaralari << genelmodule::FarkAyiNo(Cmb_Fark_->item(i)->text());
}

void KrmBankaFormu::Yazdir_Click() {
  // The run can be asked for by button, by F7 or by a direct call, so a second start during a run
  // is turned away here.
  if (ilerleme_->calisiyor()) return;
  // An empty result means the text is no usable count. The user is sent back to the box with its
  // text selected, before anything is stored or run.
  const std::optional<int> nusha = KrmNushaSayisi(txtNushaSayisi_->text());
  if (!nusha) {
    mvx::ui::warning(kNushaHatasi, {}, this);
    txtNushaSayisi_->setFocus();
    txtNushaSayisi_->selectAll();
    return;
  }
  // The copies are kept for the next run only with the write right.
  if (haklar_.yazma &&
      !Komut::Calistir(listeAdi_ + QStringLiteral(":NushaSayisiKaydet"), [&] {
        // The text has already passed KrmNushaSayisi, so a refused count is not stored. If this
        // write fails, the method ends without starting the run.
        mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, listeAdi_, txtNushaSayisi_->text());
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return;
  secenekleriOku();

  // Declared outside the two nested lambdas, which fill it by reference; it is read only after
  // both have returned.
  KrmSonuc sonuc;
  const bool tamam = ilerleme_->calistir(Yazdir_, [&] {
    return Komut::Calistir(listeAdi_ + QStringLiteral(":Yazdir_Click"), [&] { sonuc = calistir(*nusha, *ilerleme_); },
                           Komut::HataDavranisi::DevamEdilebilir, this);
  });
  // A failed or cancelled run ends silently here: neither the skipped institutions nor any pages
  // gathered so far are shown.
  if (!tamam || sonuc.iptalEdildi) return;

  // Skipped institutions and warnings do not hold back the report. They are shown first, and the
  // pages of the other institutions still follow.
  if (!sonuc.atlananlar.isEmpty())
    mvx::ui::warning(QStringLiteral("Aşağıdaki kurumların listesi alınamadı:\n") + sonuc.atlananlar.join(u'\n'), {},
                     this);
  if (!sonuc.uyarilar.isEmpty()) mvx::ui::warning(sonuc.uyarilar.join(QStringLiteral("\n\n")), {}, this);
  // No report means that no page came out of the run, which is told as information and not as an
  // error. The warnings above may have appeared already.
  if (!sonuc.rapor) {
    mvx::ui::info(QStringLiteral("Seçilen kurumlarda listelenecek bilgi bulunamadı."), {}, this);
    return;
  }
  if (onizleyici_)
    onizleyici_(std::move(sonuc.rapor), this);
  else
    rpt::ReportViewer::showReport(std::move(sonuc.rapor), this);
}

void KrmBankaFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The maximized bit is added to the present state, so other state bits are kept. It is set on
  // each show event, not just the first.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void KrmBankaFormu::closeEvent(QCloseEvent* event) {
  // The progress frame is asked first. When it holds the close back, QDialog's own handling, which
  // would dismiss the form, is not reached.
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

// ---- the payment list ----

frmKrmBankaOdemeListesi::frmKrmBankaOdemeListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmBankaFormu(haklar, KrmBankaOdemeListesi::kListeAdi, kBaslik, parent) {
  // The captions are matched to Etiketler by position: maas, kistel, terfi, ekDers, agi. Swapping
  // two here would put a wrong label on a box without any compile error.
  kur(motor_.panel(), motor_.secenekler(),
      {QStringLiteral("Normal Maaş"), QStringLiteral("Kıstel Maaş"), QStringLiteral("Terfi"), QStringLiteral("Ek Ders"),
       QStringLiteral("AGİ")});
}

KrmSonuc frmKrmBankaOdemeListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  // The pay kinds and ticked institutions are not passed: they already sit in motor_, written
  // there by secenekleriOku and the panel.
  return motor_.Yazdir(durum().donem, nusha, ilerleme);
}

// ---- the bank lists by branch ----

frmKrmBankaListesi::frmKrmBankaListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmBankaFormu(haklar, KrmBankaListesi::kListeAdi, kBaslik, parent) {
  // The fifth caption differs from the payment list's "AGİ", but the box still sets the agi option
  // and is hidden by the same year test.
  kur(motor_.panel(), motor_.secenekler(),
      {QStringLiteral("Normal Maaş Dahil"), QStringLiteral("Kıstel Maaş Dahil"), QStringLiteral("Terfi Dahil"),
       QStringLiteral("Ek Ders Dahil"), QStringLiteral("Özel Gider İndirimi")});

  // "Banka Seçimi": the branches, shown over the institutions.
  QGroupBox* banka = cerceve(solSayfalar(), QStringLiteral("fraBanka"), QStringLiteral("Banka Seçimi"));
  auto* vspBankalar = new mvx::grid::GridView(banka);
  vspBankalar->setObjectName(QStringLiteral("vspBankalar"));
  static_cast<QVBoxLayout*>(banka->layout())->addWidget(vspBankalar, 1);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  cmdBankaIsaret_ = dugme(banka, alt, QStringLiteral("cmdBankaIsaret"), QStringLiteral("Tümü İşaretsiz"));
  QPushButton* bankaCikis = dugme(banka, alt, QStringLiteral("cmdBankaCikis"), QStringLiteral("Çı&kış"));
  static_cast<QVBoxLayout*>(banka->layout())->addLayout(alt);
  solSayfalar()->addWidget(banka);
  auto* goster = new QPushButton(QStringLiteral("Banka Seçimi"), this);
  goster->setObjectName(QStringLiteral("Command1"));
  // Push buttons in a QDialog are auto-default, so without this the Enter key could open the
  // branch page.
  goster->setAutoDefault(false);
  sagSutun()->insertWidget(0, goster);

  // The branches are loaded before the grid is tied to them, so no refresh follows as it does for
  // the institutions in kur.
  Komut::Calistir(QStringLiteral("frmKrmBankaListesi:BankalariYukle"),
                  [this] { motor_.SubeleriYukle(durum().SabitDb); });
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(vspBankalar, motor_.subeSecimi());
  Q_UNUSED(baglayici);
  baslikVurgusu(vspBankalar);
  // A header click sorts the branches (filler rows stay at the bottom).
  connect(vspBankalar, &mvx::grid::GridView::cellClicked, this, [this](int sutun, int satir) {
    // Row 0 is the header; clicks on branch rows do not sort.
    if (satir == 0) motor_.subeleriSirala(sutun);
  });
  connect(goster, &QPushButton::clicked, this, [this, banka] { solSayfalar()->setCurrentWidget(banka); });
  connect(bankaCikis, &QPushButton::clicked, this, [this] { solSayfalar()->setCurrentIndex(0); });
  // The caption says what the next click does; the first click unticks every branch.
  connect(cmdBankaIsaret_, &QPushButton::clicked, this, [this] {
    // The caption itself is the stored state, so it must be read before it is changed. First
    // click: "Tümü İşaretsiz" gives false, the caption becomes "Tümü İşaretli" and all ticks go;
    // the second click gives true and brings them back. Ticking single rows does not alter the
    // caption here.
    const bool isaretle = cmdBankaIsaret_->text() != QStringLiteral("Tümü İşaretsiz");
    cmdBankaIsaret_->setText(isaretle ? QStringLiteral("Tümü İşaretsiz") : QStringLiteral("Tümü İşaretli"));
    motor_.subeSecimi().tumunuIsaretle(isaretle);
  });
}

KrmSonuc frmKrmBankaListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  // The chosen branches travel inside motor_, in the same selection object the grid is tied to.
  return motor_.Yazdir(durum().donem, nusha, ilerleme);
}
