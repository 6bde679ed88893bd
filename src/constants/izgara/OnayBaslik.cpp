/*
 * Converts approval and heading texts between fifteen plus four edit boxes and six fixed-width
 * text columns, and can generate those texts from data held elsewhere. The free functions do the
 * slicing and joining without a window, and the panel passes its boxes through them when a row is
 * shown and again when the form collects data for its save. A fill counter shared by the loading
 * methods keeps text changes made by code from counting as user edits, while the two fill buttons
 * leave it at zero on purpose. Saving is left to the form, but the list transfer writes to the
 * shared database at once.
 */
#include "constants/izgara/OnayBaslik.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "engine/ListeOnaylari.h"
#include "platform/text/Turkish.h"
#include "common/ekran/HataKutusu.h"
#include "common/Okuyucular.h"
#include "constants/SabitKodlamalari.h"
#include "constants/izgara/SabitIzgarasi.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

namespace SabitIzgara {

namespace db = mvx::db;

namespace {

// If one part is empty, its joining blank remains at the edge. It disappears when a saved row is
// read back, because OnaySatirlariCoz trims each line.
QString adSoyad(const QString& ad, const QString& soyad) { return ad.trimmed() + u' ' + soyad.trimmed(); }

// The order must match the target pointers in kayitVerisi, which pairs the two by index. Swapping
// entries here would name the wrong column for a text.
const std::array<QString, 5> kOnaySutunAdlari{QStringLiteral("SB_ONAY1"), QStringLiteral("SB_ONAY2"),
                                              QStringLiteral("SB_ONAY3"), QStringLiteral("SB_ONAY4"),
                                              QStringLiteral("SB_ONAY5")};

}  // namespace

// Entries run in threes, one block each: block n owns entries 3n to 3n+2, so the accounting
// officer is block 3 with entries 9, 10 and 11. The last block has no third line and returns it
// empty, which clears an older text in that box. Nothing is shortened here; the boxes cut a longer
// text at their maximum length.
std::array<QString, kOnayKutuSayisi> OnaylariOlustur(const Yetkililer& y, const SaymanlikBilgileri& s) {
  return {QStringLiteral("Düzenleyen"),     adSoyad(y.mutemetAdi, y.mutemetSoyadi),   y.mutemetUnvani.trimmed(),
          QStringLiteral("Tahakkuk Amiri"), adSoyad(y.tahakkukAdi, y.tahakkukSoyadi), y.tahakkukUnvani.trimmed(),
          QStringLiteral("İta Amiri"),      y.itaAdi.trimmed(),                       y.itaUnvani.trimmed(),
          QStringLiteral("Sayman"),         s.saymanAdi.trimmed(),                    s.saymanUnvani.trimmed(),
          QStringLiteral("Saymanlık"),      s.kurumSaymanlikAdi.trimmed(),            QString()};
}

namespace {
// The name with the word appended, unless it already ends with it ("... MÜDÜRLÜĞÜ").
QString sonunaEkle(const QString& ad, const QString& kelime) {
  const QString a = ad.trimmed();
  // The comparison uses Turkish upper case so that i becomes İ and still matches the word. "Ankara
  // Valiliği" is therefore recognised and returned as typed, while "Ankara" becomes "Ankara
  // VALİLİĞİ".
  if (mvx::text::upperTr(a).endsWith(kelime)) return a;
  return a + u' ' + kelime;
}
}  // namespace

std::array<QString, kBaslikSatirSayisi> ResmiBaslikOlustur(const QString& il, const QString& kurumAdi) {
  return {QStringLiteral("T.C."), sonunaEkle(il, QStringLiteral("VALİLİĞİ")),
          sonunaEkle(kurumAdi, QStringLiteral("MÜDÜRLÜĞÜ")), QString()};
}

std::array<QString, kOnayKutuSayisi> OnaySatirlariCoz(const std::array<QString, 5>& sutunlar) {
  QString hepsi;
  for (const QString& s : sutunlar) hepsi += s;
  hepsi += u' ';
  // Padding to 15 × 30 = 450 gives each slice below its full width even when the columns are
  // empty. A longer string is not cut here, and the loop ignores what lies past 450.
  hepsi = hepsi.leftJustified(kOnayKutuSayisi * kOnaySatirGenisligi, u' ');
  std::array<QString, kOnayKutuSayisi> satirlar;
  for (int i = 0; i < kOnayKutuSayisi; ++i)
    satirlar[size_t(i)] = hepsi.mid(qsizetype(i) * kOnaySatirGenisligi, kOnaySatirGenisligi).trimmed();
  return satirlar;
}

std::array<QString, 5> OnaySutunlariYaz(const std::array<QString, kOnayKutuSayisi>& satirlar) {
  std::array<QString, 5> sutunlar;
  for (int n = 0; n < 5; ++n)
    sutunlar[size_t(n)] =
        Sabitler::OnayYaz({satirlar[size_t(3 * n)], satirlar[size_t(3 * n + 1)], satirlar[size_t(3 * n + 2)]});
  return sutunlar;
}

// No padding is needed, since mid() past the end gives an empty string. A column of 70 characters
// yields a full first line, 10 characters in the second and two empty lines.
std::array<QString, kBaslikSatirSayisi> BaslikSatirlariCoz(const QString& sutun) {
  std::array<QString, kBaslikSatirSayisi> satirlar;
  for (int k = 0; k < kBaslikSatirSayisi; ++k)
    satirlar[size_t(k)] = sutun.mid(qsizetype(k) * kBaslikSatirGenisligi, kBaslikSatirGenisligi).trimmed();
  return satirlar;
}

QString BaslikSutunuYaz(const std::array<QString, kBaslikSatirSayisi>& satirlar) {
  return Sabitler::BaslikYaz(QStringList(satirlar.begin(), satirlar.end()));
}

// The namespace qualifier is essential: without it the function would call itself.
int ListeOnaylariniVarsayilanYap(const db::Database& sabitDb) { return genelmodule::ListeOnaylariniVarsayilanYap(sabitDb); }

// ---- the panel ------------------------------------------------------------------------------

OnayBaslikPaneli::OnayBaslikPaneli(const EkranHaklari& haklar, QWidget* parent) : QWidget(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("OnayBaslikPaneli"));
  auto* yerlesim = new QVBoxLayout(this);

  auto* onayCercevesi = new QGroupBox(QStringLiteral(" Liste Onayları Oluşturma"), this);
  auto* onayYerlesimi = new QGridLayout(onayCercevesi);
  auto* onayAciklama = new QLabel(
      QStringLiteral("Yazıcıdan Çıkarılan Belgelerde Onay Olarak Kullanılabilecek Yazıların (İsim ve Ünvan) üç Satır "
                     "Halinde Girişi Buradan Yapılır. Daha Sonra Bu Onaylar Çoktan Seçmeli Olarak Kullanılır."),
      onayCercevesi);
  onayAciklama->setWordWrap(true);
  onayYerlesimi->addWidget(onayAciklama, 0, 0, 1, 5);
  for (int n = 0; n < 5; ++n) {
    auto* blok = new QGroupBox(QStringLiteral(" Onay  - %1 ").arg(n + 1), onayCercevesi);
    auto* blokYerlesimi = new QVBoxLayout(blok);
    for (int s = 0; s < 3; ++s) {
      auto* kutu = new QLineEdit(blok);
      kutu->setObjectName(QStringLiteral("wonay1_%1").arg(3 * n + s));
      // The limit equals the width of one slot in the stored column, so a typed line cannot run
      // into the next one.
      kutu->setMaxLength(kOnaySatirGenisligi);
      blokYerlesimi->addWidget(kutu);
      onay_[size_t(3 * n + s)] = kutu;
    }
    onayYerlesimi->addWidget(blok, 1, n);
  }
  auto* onayOlustur = new QPushButton(QStringLiteral("&Onayları Oluştur"), onayCercevesi);
  onayOlustur->setObjectName(QStringLiteral("cmdOnaylariOlustur"));
  auto* listeyeAktar = new QPushButton(QStringLiteral("Onayları Listelere Aktar"), onayCercevesi);
  listeyeAktar->setObjectName(QStringLiteral("cmdOnaylariListelereAktar"));
  onayYerlesimi->addWidget(onayOlustur, 2, 3);
  onayYerlesimi->addWidget(listeyeAktar, 2, 4);
  yerlesim->addWidget(onayCercevesi);

  auto* baslikCercevesi = new QGroupBox(QStringLiteral("Başlık Oluşturma"), this);
  auto* baslikYerlesimi = new QVBoxLayout(baslikCercevesi);
  auto* baslikAciklama = new QLabel(QStringLiteral("Kurumun resmi belgelerinde kullandığı Başlık düzeni standart "
                                                   "olarak buradan tariflenir. Daha sonra istenirse değiştirilebilir."),
                                    baslikCercevesi);
  baslikAciklama->setWordWrap(true);
  baslikYerlesimi->addWidget(baslikAciklama);
  auto* resmiBaslik = new QGroupBox(QStringLiteral(" Resmi Başlık "), baslikCercevesi);
  auto* resmiYerlesim = new QVBoxLayout(resmiBaslik);
  for (int k = 0; k < kBaslikSatirSayisi; ++k) {
    auto* kutu = new QLineEdit(resmiBaslik);
    kutu->setObjectName(QStringLiteral("wbaslik%1").arg(k + 1));
    kutu->setMaxLength(kBaslikSatirGenisligi);
    kutu->setAlignment(Qt::AlignCenter);
    resmiYerlesim->addWidget(kutu);
    baslik_[size_t(k)] = kutu;
  }
  baslikYerlesimi->addWidget(resmiBaslik);
  auto* baslikOlustur = new QPushButton(QStringLiteral("&Resmi Başlık Oluştur"), baslikCercevesi);
  baslikOlustur->setObjectName(QStringLiteral("cmdResmiBaslikOlustur"));
  baslikYerlesimi->addWidget(baslikOlustur, 0, Qt::AlignRight);
  yerlesim->addWidget(baslikCercevesi);
  yerlesim->addStretch(1);

  // textChanged also fires for setText() and clear(), not just for typing. Code that loads stored
  // values must therefore raise dolduruluyor_ first.
  for (QLineEdit* kutu : onay_) connect(kutu, &QLineEdit::textChanged, this, &OnayBaslikPaneli::degisiklikVar);
  for (QLineEdit* kutu : baslik_) connect(kutu, &QLineEdit::textChanged, this, &OnayBaslikPaneli::degisiklikVar);
  connect(onayOlustur, &QPushButton::clicked, this, &OnayBaslikPaneli::onaylariOlustur);
  connect(baslikOlustur, &QPushButton::clicked, this, &OnayBaslikPaneli::resmiBaslikOlustur);
  connect(listeyeAktar, &QPushButton::clicked, this, &OnayBaslikPaneli::onaylariListelereAktar);
}

void OnayBaslikPaneli::showEvent(QShowEvent* e) {
  // These boxes only select their text on entry: no focus colour, whatever the form's rule.
  if (mvx::ui::FormBehavior* form = mvx::ui::FormBehavior::of(this)) {
    for (QLineEdit* kutu : onay_) form->setFocusColour(kutu, false);
    for (QLineEdit* kutu : baslik_) form->setFocusColour(kutu, false);
  }
  QWidget::showEvent(e);
}

// Shared end point of box edits and the two fill buttons. It is a counter and not a flag, so
// nested fills stay silent until the outermost one ends.
void OnayBaslikPaneli::degisiklikVar() {
  if (dolduruluyor_ > 0) return;
  degisti_ = true;
  emit changed();
}

// The array size picks between the two overloads. Neither touches dolduruluyor_, so the caller
// decides whether the fill counts as a change.
void OnayBaslikPaneli::doldur(const std::array<QString, kOnayKutuSayisi>& onaylar) {
  for (int i = 0; i < kOnayKutuSayisi; ++i) onay_[size_t(i)]->setText(onaylar[size_t(i)]);
}

void OnayBaslikPaneli::doldur(const std::array<QString, kBaslikSatirSayisi>& satirlar) {
  for (int k = 0; k < kBaslikSatirSayisi; ++k) baslik_[size_t(k)]->setText(satirlar[size_t(k)]);
}

// Heading boxes and degisti_ are left alone; a caller that wants a clean state resets the flag
// itself, as yukle does.
void OnayBaslikPaneli::temizle() {
  ++dolduruluyor_;
  for (QLineEdit* kutu : onay_) kutu->clear();
  --dolduruluyor_;
}

// Both groups are overwritten, so an empty SB_BASLIK blanks the heading boxes. Use temizle() to
// keep them.
void OnayBaslikPaneli::goster(const Sabitler::SabitBilgileri& kayit) {
  ++dolduruluyor_;
  doldur(OnaySatirlariCoz({kayit.SB_ONAY1, kayit.SB_ONAY2, kayit.SB_ONAY3, kayit.SB_ONAY4, kayit.SB_ONAY5}));
  doldur(BaslikSatirlariCoz(kayit.SB_BASLIK));
  --dolduruluyor_;
  degisti_ = false;
}

// The row is read before any box is touched. When the month has none, the heading shown before
// stays on screen, and the panel counts as unchanged in both cases.
void OnayBaslikPaneli::yukle(int ay) {
  const std::optional<Sabitler::SabitBilgileri> kayit = Sabitler::SabitBilgileriOku(durum().BordroDb, ay);
  if (kayit)
    goster(*kayit);
  else
    temizle();
  degisti_ = false;
}

std::array<QString, kOnayKutuSayisi> OnayBaslikPaneli::onaylar() const {
  std::array<QString, kOnayKutuSayisi> a;
  for (int i = 0; i < kOnayKutuSayisi; ++i) a[size_t(i)] = onay_[size_t(i)]->text();
  return a;
}

std::array<QString, kBaslikSatirSayisi> OnayBaslikPaneli::baslik() const {
  std::array<QString, kBaslikSatirSayisi> a;
  for (int k = 0; k < kBaslikSatirSayisi; ++k) a[size_t(k)] = baslik_[size_t(k)]->text();
  return a;
}

// Takes the boxes as they are, edited or not, and does not reset degisti_. The form does that with
// degisiklikSifirla() once its save is done.
void OnayBaslikPaneli::kayitVerisi(Sabitler::AySabitleri& degerler) const {
  const std::array<QString, 5> sutunlar = OnaySutunlariYaz(onaylar());
  QString* hedef[5] = {&degerler.kayit.SB_ONAY1, &degerler.kayit.SB_ONAY2, &degerler.kayit.SB_ONAY3,
                       &degerler.kayit.SB_ONAY4, &degerler.kayit.SB_ONAY5};
  for (int n = 0; n < 5; ++n) {
    *hedef[n] = sutunlar[size_t(n)];
    sutunEkle(degerler.sutunlar, kOnaySutunAdlari[size_t(n)]);
  }
  degerler.kayit.SB_BASLIK = BaslikSutunuYaz(baslik());
  sutunEkle(degerler.sutunlar, QStringLiteral("SB_BASLIK"));
}

// Without a source the officers come out blank, but the role titles and the accounting office of
// the active month are still filled in.
void OnayBaslikPaneli::onaylariOlustur() {
  const OnayKaynagi kaynak = kaynak_ ? kaynak_() : OnayKaynagi{};
  doldur(OnaylariOlustur(kaynak.yetkililer, SaymanlikBilgileriOku(durum().BordroDb, durum().AktifAy)));
  // Needed although the boxes report their own changes: if the generated texts equal the present
  // ones, textChanged stays silent. Otherwise changed() is emitted several times for one click.
  degisiklikVar();
}

// Replaces all four heading lines, the last with an empty text, so a fourth line typed by hand is
// lost.
void OnayBaslikPaneli::resmiBaslikOlustur() {
  const OnayKaynagi kaynak = kaynak_ ? kaynak_() : OnayKaynagi{};
  doldur(ResmiBaslikOlustur(kaynak.kurumIli, kaynak.kurumAdi));
  degisiklikVar();
}

// Works on the database alone: the boxes are not read and degisti_ stays as it was, so unsaved
// approvals play no part.
void OnayBaslikPaneli::onaylariListelereAktar() {
  // It changes the stored settings of every list: a change like any other.
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, kYetkiBasligi, mvx::ui::Icon::Warning}, this);
    return;
  }
  try {
    ListeOnaylariniVarsayilanYap(durum().SabitDb);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("genelmodule:ListeBilgileriVarsayilan"), true);
    return;
  }
  // Reached only after success; a refusal or a failure returns earlier and leaves the name
  // unchanged.
  durum().AcilanFormAdi = QStringLiteral("Form_Sabit");
}

}  // namespace SabitIzgara
