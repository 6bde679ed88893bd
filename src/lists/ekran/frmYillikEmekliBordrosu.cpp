/*
 * Builds the option panel of the yearly pension-contribution payroll and copies what the user
 * picks into the option record of the list engine held in the Motor base. The constructor creates
 * the boxes from the engine's current options, loads the constants and difference periods, and
 * connects the signals last. From then on a change to a source box, the period list, the paper or
 * the header texts runs secenekleriAl(), which rewrites the record from the widgets, so the
 * widgets are the master copy. istekUygula() sets the same widgets from another screen's request
 * instead of writing the options directly, so the exclusion rule between the sources holds there
 * too.
 */
#include "lists/ekran/frmYillikEmekliBordrosu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"

using YillikEmekli::YillikEmekliListesi;

namespace {

mvx::liste::ListeFormuAyarlari yillikAyarlari() {
  mvx::liste::ListeFormuAyarlari a;
  // The list has neither an approval button nor sort options, so both are switched off before the
  // base form is built from these settings.
  a.yazdirYazisi = QStringLiteral("&Liste Al (F7)");
  a.onayDugmesi = false;
  a.siralama = false;
  return a;
}

}  // namespace

// Motor is the first base, so the engine already exists when ListeFormu receives a reference to
// it. Swapping the two bases in the class would hand the form an engine that has not been
// constructed.
frmYillikEmekliBordrosu::frmYillikEmekliBordrosu(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem),
      ListeFormu(Motor::liste, QStringLiteral("YILLIK EMEKLİ KESENEKLERİ BORDROSU"), yillikAyarlari(), parent) {
  Q_UNUSED(haklar);
  // Read here for the starting state of the boxes; nothing writes to the options until the signals
  // are connected.
  const YillikEmekli::Secenekler& s = liste().secenekler();
  aralikKutulariEkle(QStringLiteral("txtPersonelBaslangic"), QStringLiteral("txtPersonelBitis"),
                     mvx::liste::ListeSecimi::KilitliHucre::Dahil);
  // The range starts as the whole list, from 1 to the number of persons loaded.
  if (auto* b = findChild<QLineEdit*>(QStringLiteral("txtPersonelBaslangic"))) b->setText(QStringLiteral("1"));
  if (auto* b = findChild<QLineEdit*>(QStringLiteral("txtPersonelBitis")))
    b->setText(QString::number(liste().personel().maxRows()));

  // The container must already have a QVBoxLayout, because the cast is unchecked. The tick is set
  // before any connection exists, so building the boxes triggers no handler.
  auto kutu = [&](QWidget* c, const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, c);
    k->setObjectName(ad);
    k->setChecked(isaretli);
    static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
    return k;
  };
  QGroupBox* maas = BordroKutulari::cerceve(this, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas = kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), s.kaynak.maas);
  // The object name is spelled with a dotless ı, unlike the member and the request key
  // "Chk_Kistel"; a findChild() lookup must use the dotless form.
  Chk_Kistel = kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"), s.kaynak.kistel);
  chk_Terfi = kutu(maas, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Dahil"), s.kaynak.terfi);
  chkBagimsizEmekli =
      kutu(maas, QStringLiteral("chkBagimsizEmekli"), QStringLiteral("Bağımsız Girilen Emekli Kesenekleri"), s.bagimsiz);
  static_cast<QVBoxLayout*>(maas->layout())->addStretch(1);

  QGroupBox* fark = BordroKutulari::cerceve(this, QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  Chk_Fark = kutu(fark, QStringLiteral("Chk_Fark"), QStringLiteral("Fark Dahil"), s.kaynak.fark);
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  // Caps the list at five text lines plus 8 pixels, so that a year with many periods does not
  // stretch the row of option groups.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5 + 8);
  fark->layout()->addWidget(Cmb_Fark);

  QGroupBox* yazici = BordroKutulari::cerceve(this, QStringLiteral("fraYazici"), QStringLiteral("Yazıcı"));
  optA4 = new QRadioButton(QStringLiteral("A4 Yazıcı"), yazici);
  optA4->setObjectName(QStringLiteral("optA4"));
  optA3 = new QRadioButton(QStringLiteral("Özel Form"), yazici);
  optA3->setObjectName(QStringLiteral("optA3"));
  // Both radio buttons have the same parent, which makes them exclusive, so ticking A4 is enough
  // to define the pair.
  optA4->setChecked(true);
  static_cast<QVBoxLayout*>(yazici->layout())->addWidget(optA4, 0, Qt::AlignLeft);
  static_cast<QVBoxLayout*>(yazici->layout())->addWidget(optA3, 0, Qt::AlignLeft);
  static_cast<QVBoxLayout*>(yazici->layout())->addStretch(1);

  auto* kurum = new QWidget(this);
  kurum->setObjectName(QStringLiteral("fraKurumBilgileri"));
  auto* form = new QFormLayout(kurum);
  Txt_Saymanlik = new QLineEdit(kurum);
  Txt_Saymanlik->setObjectName(QStringLiteral("Txt_Saymanlik"));
  Txt_ilce = new QLineEdit(kurum);
  Txt_ilce->setObjectName(QStringLiteral("Txt_ilce"));
  form->addRow(QStringLiteral(" Bağlı Olduğu Saymanlık"), Txt_Saymanlik);
  form->addRow(QStringLiteral("Kurumun Bulunduğu Yer"), Txt_ilce);
  Txt_Saymanlik->setMinimumWidth(Txt_Saymanlik->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);

  BordroKutulari::secenekSirasi(*this, {maas, fark, yazici, kurum});

  // The constants must be read before the two text boxes are filled, since the texts come from the
  // options that the reading step updates.
  Komut::Calistir(
      QStringLiteral("frmYillikEmekliBordrosu:Form_Load"),
      [&] {
        liste().sabitleriOku();
        Txt_Saymanlik->setText(liste().secenekler().saymanlik);
        Txt_ilce->setText(liste().secenekler().ilce);
        BordroKutulari::listeyiDoldur(*Cmb_Fark, Bordrolar::YillikFarkListesi(durum().BordroDb));
      },
      Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);

  // The independently entered contributions stand alone.
  connect(chkBagimsizEmekli, &QCheckBox::toggled, this, [this](bool isaretli) {
    // Unticking the four sources fires their own handlers, but those react to a tick only, so the
    // independent box stays ticked and the signals do not loop.
    if (isaretli)
      for (QCheckBox* k : {Chk_Maas, Chk_Kistel, chk_Terfi, Chk_Fark}) k->setChecked(false);
    secenekleriAl();
  });
  for (QCheckBox* k : {Chk_Maas, Chk_Kistel, chk_Terfi, Chk_Fark})
    connect(k, &QCheckBox::toggled, this, [this](bool isaretli) {
      // Unticking a source does not tick anything in return, so a state with all five boxes off is
      // possible.
      if (isaretli) chkBagimsizEmekli->setChecked(false);
      secenekleriAl();
    });
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });
  // Watching one button covers both papers, because choosing optA3 toggles optA4 off.
  connect(optA4, &QRadioButton::toggled, this, [this] { secenekleriAl(); });
  for (QLineEdit* k : {Txt_Saymanlik, Txt_ilce}) connect(k, &QLineEdit::textChanged, this, [this] { secenekleriAl(); });
  // The guard has to be lifted before the call, otherwise secenekleriAl() would return at once and
  // the paper, the periods and the trimmed texts would not reach the options.
  yukleniyor_ = false;
  secenekleriAl();
}

// Overwrites the option fields from the widgets in one pass, so a value put directly into one of
// these fields lasts only until the next change on the form.
void frmYillikEmekliBordrosu::secenekleriAl() {
  if (yukleniyor_) return;
  YillikEmekli::Secenekler& s = liste().secenekler();
  s.kaynak.maas = Chk_Maas->isChecked();
  s.kaynak.kistel = Chk_Kistel->isChecked();
  s.kaynak.terfi = chk_Terfi->isChecked();
  s.kaynak.fark = Chk_Fark->isChecked();
  // The selected periods are stored whether or not Chk_Fark is ticked; the tick travels separately
  // in kaynak.fark.
  s.kaynak.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  s.bagimsiz = chkBagimsizEmekli->isChecked();
  s.a4 = optA4->isChecked();
  s.saymanlik = Txt_Saymanlik->text().trimmed();
  s.ilce = Txt_ilce->text().trimmed();
}

// Persons come first, then the choices, then one final copy into the options. A key that is absent
// leaves its part of the form as it stands.
bool frmYillikEmekliBordrosu::istekUygula(const QVariantMap& o) {
  if (o.contains(QStringLiteral("Personeller"))) {
    // Each person as the handing screen listed him: his identity number, else his name, tells
    // whether his number is still his when the payroll prints.
    QList<std::array<QString, 3>> kisiler;
    // Built in step with kisiler, one entry per person in the same order: kisiler carries the
    // texts for the grid, listelenen the identity used for the number check.
    QList<Cakisma::Kisi> listelenen;
    const Donem& d = liste().donem();
    for (const QVariant& v : o.value(QStringLiteral("Personeller")).toList()) {
      const QVariantMap k = v.toMap();
      kisiler.append({k.value(QStringLiteral("No")).toString(), k.value(QStringLiteral("Adi")).toString(),
                      k.value(QStringLiteral("Gorevi")).toString()});
      listelenen << Cakisma::KisiYap(k.value(QStringLiteral("No")).toInt(), d.Ay,
                                     k.value(QStringLiteral("TcKimlikNo")).toString(),
                                     k.value(QStringLiteral("Adi")).toString(), {});
    }
    // A request without "Kusak" passes -1.
    const qint64 kusak = o.value(QStringLiteral("Kusak"), -1).toLongLong();
    liste().kisileriAl(Numaralama::ListeYuklemesi::yuklemeyle(d.BordroDb, d.Ay, kusak, listelenen), kisiler);
    // The number of rows may have changed with the new persons, so the limits are renewed before
    // the end box receives the new count.
    secimBaglayici()->aralikSinirlariniYenile();
    if (auto* b = findChild<QLineEdit*>(QStringLiteral("txtPersonelBitis")))
      b->setText(QString::number(liste().personel().maxRows()));
  }
  // The tick goes through setChecked(), so the toggled handlers apply the exclusion rule just as
  // for a click.
  auto kutu = [&](const char* ad, QCheckBox* k) {
    if (o.contains(QLatin1String(ad))) k->setChecked(o.value(QLatin1String(ad)).toBool());
  };
  // The pay-run sources first: the independent box, when asked, unticks them again.
  kutu("Chk_Maas", Chk_Maas);
  kutu("Chk_Kistel", Chk_Kistel);
  kutu("chk_Terfi", chk_Terfi);
  kutu("Chk_Fark", Chk_Fark);
  // With both Chk_Maas and chkBagimsizEmekli true, the first is ticked above and unticked here,
  // leaving the independent box alone. A false value here changes nothing about the sources.
  kutu("chkBagimsizEmekli", chkBagimsizEmekli);
  // A false value ticks optA3 instead of unticking optA4, because Qt ignores setChecked(false) on
  // the checked button of an exclusive pair.
  if (o.contains(QStringLiteral("optA4"))) (o.value(QStringLiteral("optA4")).toBool() ? optA4 : optA3)->setChecked(true);
  if (o.value(QStringLiteral("TumFarklar")).toBool()) Cmb_Fark->selectAll();
  // Needed even after the handlers have run: a request that changes no widget fires no signal, and
  // the options still have to match the form.
  secenekleriAl();
  return o.value(QStringLiteral("Yazdir")).toBool();
}
