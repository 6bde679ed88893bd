/*
 * Builds four list windows, each of which hands the list held by its engine base to ListeFormu and
 * adds its own option frames, sort options and buttons to that form. A choice on a box is copied
 * into the list's options, and personelYukle then reads the persons again with them. The two tax
 * forms can also open the tax list in the report viewer. Loading and report building go through
 * Komut::Calistir, so an error there is dealt with by the command, and code that depends on the
 * result tests its return.
 */
#include "bulk/ekran/TopluListeFormlari.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "extralessons/EkDersKaydi.h"
#include "payrolls/AgiBordrosu.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "shell/AyDegisimi.h"
#include "runs/FarkDonemleri.h"

namespace {

// Looks a button up by its object name and gives null when there is none, so callers test the
// result. After a rename only the new name finds it.
QPushButton* dugmeAl(QWidget* form, const QString& ad) { return form->findChild<QPushButton*>(ad); }

}  // namespace

// ---- Form_GelirVergisiMatrahi_Lst -------------------------------------------------------------

Form_GelirVergisiMatrahi_Lst::Form_GelirVergisiMatrahi_Lst(const EkranIstegi& istek, QWidget* parent)
    : MatrahMotoru(durum().donem),
      ListeFormu(MatrahMotoru::liste, QStringLiteral("Gelir Vergisi Matrahı Listesi"), parent ? parent : istek.sahip) {
  using L = GelirVergisiMatrahi::MatrahListesi;
  Kabuk::AyaBagli(this);
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  QGroupBox* kaynak = BordroKutulari::cerceve(this, QStringLiteral("fraKaynaklar"), QString());
  // The order is fixed by kaynaklariAl, which reads index 0 as normal, 1 as fark, 2 as ekders, 3
  // as terfi and 4 as kistel.
  const char16_t* yazilar[5] = {u"Normal Maaş", u"Fark", u"Ekders", u"Terfi", u"Kistel"};
  for (int i = 0; i < 5; ++i) {
    Check1[i] = new QCheckBox(QString::fromUtf16(yazilar[i]), kaynak);
    Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    Check1[i]->setChecked(true);
    // The cast is unchecked and relies on cerceve giving its frame a QVBoxLayout.
    static_cast<QVBoxLayout*>(kaynak->layout())->addWidget(Check1[i], 0, Qt::AlignLeft);
    // Qt sends clicked for the user's clicks but not for setChecked, so the ticks set above load
    // nothing. On a click the choices must reach the list before it reads the persons.
    connect(Check1[i], &QCheckBox::clicked, this, [this] {
      kaynaklariAl();
      Komut::Calistir(objectName() + QStringLiteral(":Grid_Fill"), [this] { liste().personelYukle(); },
                      Komut::HataDavranisi::Uyari, this);
    });
  }
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::sNoSayi)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op5"), QStringLiteral("Görev Yeri"), L::sNoSayi, L::sGorevYeri);
  siralamaSecenegiEkle(QStringLiteral("op4"), QStringLiteral("Soyadı Adı"), L::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, {kaynak});
  // The hidden columns stay in the sheet because the sort options above name them as keys; hiding
  // affects only the view.
  for (int c : {int(L::sNoSayi), int(L::sVergiNo), int(L::sSoyadAd), int(L::sGorevYeri)})
    liste().personel().setColHidden(c, true);

  if (QPushButton* y = dugmeAl(this, QStringLiteral("Yazdir"))) {
    // The rename has to come before the lookup of Cmd_Yazdir further down, which would otherwise
    // find nothing and leave the tax button out of the button row.
    y->setObjectName(QStringLiteral("Cmd_Yazdir"));
    y->setText(QStringLiteral("&Liste Al (F7)"));
  }
  vergiListesi_ = new QPushButton(QStringLiteral("&Vergi Listesi (F8)"), this);
  vergiListesi_->setObjectName(QStringLiteral("CmdIncomeTaxList"));
  // Qt makes push buttons in a dialog auto-default, so without this Enter could press the button.
  vergiListesi_->setAutoDefault(false);
  // Availability is asked once, while the form is built; the button keeps this state afterwards.
  vergiListesi_->setEnabled(GelirVergisiMatrahi::VergiListesiVar());
  // The button row is a layout nested in the form's layout, so the loop looks for the nested
  // layout that contains the print button. indexOf gives -1 for the others. With the print button
  // at index 2, the tax button goes in at 3 and whatever followed moves on by one.
  if (QPushButton* y = dugmeAl(this, QStringLiteral("Cmd_Yazdir")))
    if (auto* l = qobject_cast<QBoxLayout*>(y->parentWidget()->layout()))
      for (int i = 0; i < l->count(); ++i)
        if (auto* dl = qobject_cast<QBoxLayout*>(l->itemAt(i)->layout()); dl && dl->indexOf(y) >= 0)
          dl->insertWidget(dl->indexOf(y) + 1, vergiListesi_);
  connect(vergiListesi_, &QPushButton::clicked, this, &Form_GelirVergisiMatrahi_Lst::CmdIncomeTaxList_Click);
  davranis()->bindKey(QKeyCombination(Qt::Key_F8), vergiListesi_);
  setOnaySecimi(OnaySecimiAc(GelirVergisiMatrahi::kListeAdi, istek.haklar));
}

// Only copies the ticks into the list's own structure, through a reference. The rows on screen
// stay as they were until personelYukle runs.
void Form_GelirVergisiMatrahi_Lst::kaynaklariAl() {
  GelirVergisiMatrahi::Kaynaklar& k = liste().kaynaklar();
  k.normal = Check1[0]->isChecked();
  k.fark = Check1[1]->isChecked();
  k.ekders = Check1[2]->isChecked();
  k.terfi = Check1[3]->isChecked();
  k.kistel = Check1[4]->isChecked();
}

void Form_GelirVergisiMatrahi_Lst::CmdIncomeTaxList_Click() {
  std::unique_ptr<rpt::Report> r;
  // The report is made inside the command, and r is captured by reference to bring it out. Both a
  // failed command and an empty result end here, so the viewer is not opened without a report.
  if (!Komut::Calistir(objectName() + QStringLiteral(":CmdIncomeTaxList_Click"),
                       [&] { r = GelirVergisiMatrahi::VergiListesi(liste()); }, Komut::HataDavranisi::Uyari, this) ||
      !r)
    return;
  rpt::ReportViewer::showReport(std::move(r), this);
}

// ---- frmasgarigecimcocuksayisi ----------------------------------------------------------------

frmasgarigecimcocuksayisi::frmasgarigecimcocuksayisi(const EkranIstegi& istek, QWidget* parent)
    : CocukMotoru(durum().donem),
      ListeFormu(CocukMotoru::liste, QStringLiteral("Asgari Geçim indiriminden Yararlanacak Çocuk Sayısı ve Eş Durumu Formu"),
                 parent ? parent : istek.sahip) {
  using L = AgiCocukSayisi::CocukSayisiListesi;
  Kabuk::AyaBagli(this);
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));

  QGroupBox* kisiler = BordroKutulari::cerceve(this, QStringLiteral("fraPersonel"), QString());
  // Both options have the same parent, which is what makes Qt treat them as one exclusive pair.
  // The month options further down sit in another frame and so form a pair of their own.
  OPT_PERSONEL[0] = new QRadioButton(QStringLiteral("Tüm Personel"), kisiler);
  OPT_PERSONEL[1] = new QRadioButton(QStringLiteral("AGİ Hesaplananlar"), kisiler);
  for (int i = 0; i < 2; ++i) {
    OPT_PERSONEL[i]->setObjectName(QStringLiteral("OPT_PERSONEL_%1").arg(i));
    static_cast<QVBoxLayout*>(kisiler->layout())->addWidget(OPT_PERSONEL[i], 0, Qt::AlignLeft);
  }
  OPT_PERSONEL[0]->setChecked(true);
  FRA_AGI = BordroKutulari::cerceve(kisiler, QStringLiteral("FRA_AGI"), QStringLiteral("AGİ Hesaplananlar"));
  auto* agiDuzeni = new QHBoxLayout;
  auto* kutular = new QVBoxLayout;
  // Makes one source box in FRA_AGI, starting unticked, and wires it to a reload. It captures
  // locals by reference, so it can be used only while the constructor runs.
  auto kutu = [&](const QString& ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, FRA_AGI);
    k->setObjectName(ad);
    kutular->addWidget(k, 0, Qt::AlignLeft);
    connect(k, &QCheckBox::clicked, this, &frmasgarigecimcocuksayisi::ListeyiYenile);
    return k;
  };
  CHK_MAAS = kutu(QStringLiteral("CHK_MAAS"), QStringLiteral("Maaş"));
  CHK_KISTEL = kutu(QStringLiteral("CHK_KISTEL"), QStringLiteral("Kistel"));
  CHK_FARK = kutu(QStringLiteral("CHK_FARK"), QStringLiteral("Fark"));
  CHK_EKDERS = kutu(QStringLiteral("CHK_EKDERS"), QStringLiteral("Ekders"));
  kutular->addStretch(1);
  agiDuzeni->addLayout(kutular);
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), FRA_AGI);
  // Limits the list to about five lines of text: a font height of 16 pixels gives a maximum of 80.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5);
  agiDuzeni->addWidget(Cmb_Fark);
  static_cast<QVBoxLayout*>(FRA_AGI->layout())->addLayout(agiDuzeni);
  kisiler->layout()->addWidget(FRA_AGI);
  // Matches the option ticked at the start, Tüm Personel. Disabling the frame also disables the
  // boxes inside it.
  FRA_AGI->setEnabled(false);
  for (int i = 0; i < 2; ++i)
    connect(OPT_PERSONEL[i], &QRadioButton::clicked, this, [this, i] {
      // The frame is usable only with AGİ Hesaplananlar. Switching back disables the boxes without
      // clearing them, so their ticks still go to the list, with agiHesaplananlar false beside
      // them.
      FRA_AGI->setEnabled(i == 1);
      ListeyiYenile();
    });

  FRA_AY_SECIMI = BordroKutulari::cerceve(this, QStringLiteral("FRA_AY_SECIMI"), QStringLiteral("Ek Ders Ayı"));
  for (int i = 0; i < 2; ++i) {
    OPT_ISLEM_AYI[i] = new QRadioButton(FRA_AY_SECIMI);
    OPT_ISLEM_AYI[i]->setObjectName(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i));
    static_cast<QVBoxLayout*>(FRA_AY_SECIMI->layout())->addWidget(OPT_ISLEM_AYI[i], 0, Qt::AlignLeft);
    connect(OPT_ISLEM_AYI[i], &QRadioButton::clicked, this, [this, i] {
      // Option 0 takes the month that the load below stores in ekdersSecenek0_, option 1 the month
      // of the list's period. The member is read at the click, so its being set after this
      // connection does no harm.
      liste().secenekler().ekdersAyi = i == 0 ? ekdersSecenek0_ : liste().donem().Ay;
      ListeyiYenile();
    });
  }
  OPT_ISLEM_AYI[0]->setChecked(true);
  // Stays hidden until the load has read the extra-lesson period and knows whether there is a
  // month to choose.
  FRA_AY_SECIMI->hide();

  QGroupBox* birim = BordroKutulari::cerceve(this, QStringLiteral("fraBirim"), QStringLiteral("Birim Bilgileri"));
  auto* form = new QFormLayout;
  auto satir = [&](const QString& ad, const QString& etiket) {
    auto* k = new QLineEdit(birim);
    k->setObjectName(ad);
    // Room for twelve wide letters: with a W of 10 pixels the box is at least 120 wide.
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(u'W') * 12);
    form->addRow(etiket, k);
    return k;
  };
  txtmuhasebebirimkodu = satir(QStringLiteral("txtmuhasebebirimkodu"), QStringLiteral("Muhasebe Birim Kodu"));
  txtmuhasebebirimadi = satir(QStringLiteral("txtmuhasebebirimadi"), QStringLiteral("Muhasebe Birim Adı"));
  txtbirimkodu = satir(QStringLiteral("txtbirimkodu"), QStringLiteral("Birim Kodu"));
  txtbirimadi = satir(QStringLiteral("txtbirimadi"), QStringLiteral("Birim Adı"));
  txtkurumkodu = satir(QStringLiteral("txtkurumkodu"), QStringLiteral("Kurum Kodu"));
  static_cast<QVBoxLayout*>(birim->layout())->addLayout(form);
  // textChanged is also sent when code sets the text, so the boxes filled by OnayGetir reach the
  // list through this same connection.
  for (QLineEdit* k : {txtmuhasebebirimkodu, txtmuhasebebirimadi, txtbirimkodu, txtbirimadi, txtkurumkodu})
    connect(k, &QLineEdit::textChanged, this, &frmasgarigecimcocuksayisi::birimiAl);

  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::sTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op4"), QStringLiteral("Soyadı Adı"), L::sSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("op5"), QStringLiteral("Görev Yeri"), L::sPerNo, L::sGorevYeri);
  BordroKutulari::secenekSirasi(*this, {kisiler, FRA_AY_SECIMI, birim});
  // sPerNo and sSoyadAd are hidden but still serve as sort keys, so they have to remain in the
  // sheet.
  for (int c : {int(L::sMatrah), int(L::sPerNo), int(L::sSoyadAd)}) liste().personel().setColHidden(c, true);

  if (QPushButton* y = dugmeAl(this, QStringLiteral("Yazdir"))) {
    y->setObjectName(QStringLiteral("Cmd_Yazdir"));
    y->setText(QStringLiteral("&Liste Al (F7)"));
    // Unlike on the first form, the tax button exists only when the print button was found, and it
    // is placed beside it in the same search.
    vergiListesi_ = new QPushButton(QStringLiteral("&Vergi Listesi (F8)"), this);
    vergiListesi_->setObjectName(QStringLiteral("cmdVergiListesi"));
    vergiListesi_->setAutoDefault(false);
    vergiListesi_->setEnabled(GelirVergisiMatrahi::VergiListesiVar());
    if (auto* l = qobject_cast<QBoxLayout*>(layout()))
      for (int i = 0; i < l->count(); ++i)
        if (auto* dl = qobject_cast<QBoxLayout*>(l->itemAt(i)->layout()); dl && dl->indexOf(y) >= 0)
          dl->insertWidget(dl->indexOf(y) + 1, vergiListesi_);
    connect(vergiListesi_, &QPushButton::clicked, this, &frmasgarigecimcocuksayisi::VergiListesi_Click);
    davranis()->bindKey(QKeyCombination(Qt::Key_F8), vergiListesi_);
  }
  // Leaving by the exit button or Esc keeps the unit boxes; closing the window does not.
  if (QPushButton* c = dugmeAl(this, QStringLiteral("Cmd_Cikis"))) {
    // Drops whatever was connected to the exit button's clicked signal, so that the window closes
    // only through Cmd_Cikis_Click. It must come before the connect below, which it would
    // otherwise remove too.
    disconnect(c, &QPushButton::clicked, nullptr, nullptr);
    connect(c, &QPushButton::clicked, this, &frmasgarigecimcocuksayisi::Cmd_Cikis_Click);
  }
  setOnaySecimi(OnaySecimiAc(AgiCocukSayisi::kListeAdi, istek.haklar));

  // The steps depend on their order: the unit boxes, the difference periods and the lesson month
  // are settled first, and the persons are read once at the end. An exception in one step skips
  // those after it, including the first listing.
  Komut::Calistir(objectName() + QStringLiteral(":Form_Load"), [this] {
    OnayGetir();
    genelmodule::FarkAylariniDoldur(*Cmb_Fark, durum().donem);
    Module_EkDers::EkDersDonemBilgisi kayit;
    const AgiBordrosu::AyBolumu bolum = AgiBordrosu::EkDersDonemiOku(durum().donem, kayit);
    FRA_AY_SECIMI->setVisible(bolum.goster);
    OPT_ISLEM_AYI[0]->setText(bolum.secenek0);
    OPT_ISLEM_AYI[1]->setText(bolum.secenek1);
    // Kept in a member because the click on option 0 needs it later.
    ekdersSecenek0_ = AgiBordrosu::SecenekAyi(durum().AktifAy, 0);
    // When the month frame is shown, the month of option 0 applies, in line with the option ticked
    // above; when it is hidden, the active month is used.
    liste().secenekler().ekdersAyi = bolum.goster ? ekdersSecenek0_ : durum().AktifAy;
    ListeyiYenile();
  }, Komut::HataDavranisi::Uyari, this);
  // Measured after the items are in, since the width depends on their text.
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  // Connected only now, so that filling the list during the load does not start a reading of the
  // persons for each change of selection.
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, &frmasgarigecimcocuksayisi::ListeyiYenile);
}

// Copies the five boxes together whichever of them changed, so the list's unit data matches the
// screen after any edit.
void frmasgarigecimcocuksayisi::birimiAl() {
  AgiCocukSayisi::BirimBilgileri& b = liste().birim();
  b.muhasebeBirimKodu = txtmuhasebebirimkodu->text();
  b.muhasebeBirimAdi = txtmuhasebebirimadi->text();
  b.birimKodu = txtbirimkodu->text();
  b.birimAdi = txtbirimadi->text();
  b.kurumKodu = txtkurumkodu->text();
}

void frmasgarigecimcocuksayisi::OnayGetir() {
  birimiAl();
  // The result is held in a copy because each setText below can fire birimiAl, which writes the
  // boxes back over the list's unit data. After the first setText the list holds the new
  // accounting code beside four old values; b is untouched, and after the last one the list has
  // all five new values.
  const AgiCocukSayisi::BirimBilgileri b = AgiCocukSayisi::OnayGetir(durum().ProgramYolu, liste().birim());
  txtmuhasebebirimkodu->setText(b.muhasebeBirimKodu);
  txtmuhasebebirimadi->setText(b.muhasebeBirimAdi);
  txtbirimkodu->setText(b.birimKodu);
  txtbirimadi->setText(b.birimAdi);
  txtkurumkodu->setText(b.kurumKodu);
}

// Reads the boxes once more before writing, so what is stored is what is on screen. An error is
// left to the caller's command.
void frmasgarigecimcocuksayisi::OnayYaz() {
  birimiAl();
  AgiCocukSayisi::OnayYaz(durum().ProgramYolu, liste().birim());
}

void frmasgarigecimcocuksayisi::ListeyiYenile() {
  // Boxes that call this are created before Cmb_Fark; until that list exists there is nothing
  // complete to read.
  if (!Cmb_Fark) return;
  AgiCocukSayisi::Secenekler& s = liste().secenekler();
  s.agiHesaplananlar = OPT_PERSONEL[1]->isChecked();
  s.maas = CHK_MAAS->isChecked();
  s.kistel = CHK_KISTEL->isChecked();
  s.fark = CHK_FARK->isChecked();
  s.ekders = CHK_EKDERS->isChecked();
  // The selected lines are turned into difference numbers. They are passed on even when the Fark
  // box is unticked; s.fark carries that choice separately.
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  Komut::Calistir(objectName() + QStringLiteral(":ListeyiYenile"), [this] { liste().personelYukle(); },
                  Komut::HataDavranisi::Uyari, this);
}

void frmasgarigecimcocuksayisi::VergiListesi_Click() {
  // Over the base list's defaults (every source, the cumulative bases it works out), for the
  // persons ticked on this list.
  std::unique_ptr<rpt::Report> r;
  if (!Komut::Calistir(objectName() + QStringLiteral(":VergiListesi"), [&] {
        using C = AgiCocukSayisi::CocukSayisiListesi;
        using M = GelirVergisiMatrahi::MatrahListesi;
        // Both lists hold the person number as cell text; turning it into an integer in one place
        // makes the numbers of the two sheets comparable.
        const auto no = [](const mvx::grid::Sheet& s, int satir, int sutun) {
          return qint32(MGenel::NullToCurrency(s.text(satir, sutun)).toLongBankers());
        };
        QSet<qint32> isaretliler;
        // The ticked persons are collected by the numbers shown on this list, which may differ
        // from those in the list loaded below.
        for (int satir : liste().secim().isaretliSatirlar()) isaretliler.insert(no(liste().personel(), satir, C::sNo));
        // A separate list is loaded for the report, so the rows, ticks and options of this window
        // stay as they are.
        M matrah(durum().donem);
        matrah.personelYukle();
        // Each person of the base list is ticked when he was ticked here, found by who he is where
        // the numbers moved since this list was read (never the number's holder now).
        const QHash<qint32, qint32> buradaki = matrah.yukleme().oncekiNumaralar(liste().yukleme());
        // Goes through the new list and asks which number each person had on this one. If the
        // person now numbered 12 was 10 here, the lookup gives 10, and he is ticked when 10 is in
        // the set. A person with no earlier number is unticked.
        for (int satir = 1; satir <= matrah.personel().maxRows(); ++satir) {
          const auto o = buradaki.constFind(no(matrah.personel(), satir, M::sNo));
          const bool isaretli = o != buradaki.cend() && isaretliler.contains(*o);
          // isaretDegistir flips the tick, so it is called only where the present state differs
          // from the wanted one.
          if (matrah.secim().isaretli(satir) != isaretli) matrah.secim().isaretDegistir(satir);
        }
        r = GelirVergisiMatrahi::VergiListesi(matrah);
        // Run here while matrah, a local of this lambda, still exists, and so that an error while
        // running is also handled by the command. The viewer is opened only after both are done.
        if (r) r->run();
      }, Komut::HataDavranisi::Uyari, this) || !r)
    return;
  rpt::ReportViewer::showReport(std::move(r), this);
}

void frmasgarigecimcocuksayisi::Cmd_Cikis_Click() {
  // If the unit boxes cannot be stored, the window stays open and what was typed is not lost.
  if (!Komut::Calistir(objectName() + QStringLiteral(":OnayYaz"), [this] { OnayYaz(); }, Komut::HataDavranisi::Uyari, this))
    return;
  close();
}

// ---- frmYabanciDilListesi ---------------------------------------------------------------------

frmYabanciDilListesi::frmYabanciDilListesi(const EkranIstegi& istek, QWidget* parent)
    : DilMotoru(durum().donem), ListeFormu(DilMotoru::liste, YabanciDilTazminati::kBaslik, parent ? parent : istek.sahip) {
  using L = YabanciDilTazminati::YabanciDilListesi;
  Kabuk::AyaBagli(this);
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  // The print button gets the name Cmd_Print here, not Cmd_Yazdir as on the two tax forms, so a
  // lookup must use the name of its own form.
  if (QPushButton* y = dugmeAl(this, QStringLiteral("Yazdir"))) y->setObjectName(QStringLiteral("Cmd_Print"));
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  // The boxes are handed the list's own source choice, so this form needs no copying step of its
  // own, unlike frmKadroAylikRaporu.
  kaynak = new MaasSecenekKutulari(this, durum().donem, liste().kaynak(), k);
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::pNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::pAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::pVergiNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::pSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), L::pSec, L::pGorevYeri);
  BordroKutulari::secenekSirasi(*this, kaynak->cerceveler());
  setOnaySecimi(OnaySecimiAc(YabanciDilTazminati::kListeAdi, istek.haklar));
}

// ---- frmKadroAylikRaporu ----------------------------------------------------------------------

frmKadroAylikRaporu::frmKadroAylikRaporu(const EkranIstegi& istek, QWidget* parent)
    : KadroMotoru(durum().donem), ListeFormu(KadroMotoru::liste, KadroAylikRaporu::kBaslik, parent ? parent : istek.sahip) {
  using L = KadroAylikRaporu::KadroListesi;
  Kabuk::AyaBagli(this);
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  if (QPushButton* y = dugmeAl(this, QStringLiteral("Yazdir"))) y->setText(QStringLiteral("&Liste Al (F7)"));
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.terfi = true;
  k.ekders = true;
  k.ekdersAyi = false;
  // The qualified name is required: plain kaynak is this form's pointer to the boxes, while
  // KadroMotoru::kaynak is the choice they work on. Salary is switched on before the boxes are
  // created over that choice.
  KadroMotoru::kaynak.maas = true;
  kaynak = new MaasSecenekKutulari(this, durum().donem, KadroMotoru::kaynak, k);
  kaynak->chk_Terfi->setText(QStringLiteral("Terfi Dahil"));
  kaynak->chk_Terfi->setObjectName(QStringLiteral("Chk_Terfi"));
  kaynak->chk_EkDers->setObjectName(QStringLiteral("Chk_Ekders"));
  // Every difference period of the year with the month it belongs to.
  kaynak->Cmb_Fark->clear();
  Komut::Calistir(objectName() + QStringLiteral(":Form_Load"), [this] {
    // With farkNo 2 the line starts "Fark2  (", followed by the text for esasAy, a hyphen and the
    // description. The last two values go in through one arg call, so a percent sign and digit
    // inside the first of them is not taken for a placeholder.
    for (const MGenel::FarkTanimi& f : FarkMaas::FarkSatirlari(durum().BordroDb))
      kaynak->Cmb_Fark->addItem(QStringLiteral("Fark%1  (%2-%3) ")
                                    .arg(f.farkNo)
                                    .arg(Module_Ortak::AyAdiGetir(f.esasAy), f.aciklama));
    // The periods start out selected. The selection is made before oku is called below, so that it
    // is part of what the boxes are read for.
    kaynak->Cmb_Fark->selectAll();
  }, Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*kaynak->Cmb_Fark);
  // The report carries no approval blocks.
  if (QPushButton* onay = dugmeAl(this, QStringLiteral("cmdOnay"))) onay->hide();
  // The choices go to the report as they change.
  auto al = [this] {
    // The report keeps its own options structure, separate from the choice behind the boxes, so
    // the fields are carried over one by one. A source added to KaynakSecimi has no effect on the
    // report until it is copied here as well.
    KadroAylikRaporu::Secenekler& s = liste().secenekler();
    const Kesintiler::KaynakSecimi& k = KadroMotoru::kaynak;
    s.maas = k.maas;
    s.kistel = k.kistel;
    s.terfi = k.terfi;
    s.ekders = k.ekders;
    s.fark = k.fark;
    s.farkNolari = k.farkNolari;
  };
  // The connection has to stand before oku, so that a change signalled by that first reading
  // already reaches the report's options.
  connect(kaynak, &MaasSecenekKutulari::degisti, this, al);
  kaynak->oku();
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::sNoSayi)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), L::sNoSayi, L::sGorevYeri);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, kaynak->cerceveler());
}
