#include "bank/BankaListesi.h"

#include <QHash>
#include <algorithm>
#include <QStringBuilder>
#include <charconv>
#include <limits>

#include "common/GridProcedures.h"
#include "common/Iban.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/db/Schema.h"
#include "platform/db/TextPool.h"
#include "platform/text/Regional.h"

namespace Banka {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::Sheet;

namespace {

const QString kIsaretli = QStringLiteral("1");

QString paraMetni(const Para& p) { return mvx::text::formatGeneral(p); }

// Per_Ucretli of each entry of the kind list; "Tümü" (0) takes every kind below 99.
constexpr int kUcretli[kPersonelTuruSayisi] = {-1, 0, 1, 2, 3, 5, 6, 4, 7, 8, 9, 10, 7, 11};

}  // namespace

int siralamaSutunu(Siralama s) {
  switch (s) {
    case Siralama::SoyadiBasta:
    case Siralama::SoyadiAdi:
      return sSoyadAd;
    case Siralama::HesapNo:
      return sHesapNo;
    case Siralama::AdiSoyadi:
      return sAdSoyad;
    case Siralama::TcKimlikNo:
      return sTcKimlikNo;
    case Siralama::PersonelNo:
      break;
  }
  return sNo;
}

OzelKesintiSecimi OzelKesintiSecimi::ogedenOku(const QString& oge) {
  return {int(NullToCurrency(oge.left(2)).toLongBankers()), oge.mid(3).trimmed()};
}

const QStringList& PersonelTurleri() {
  static const QStringList l = {
      QStringLiteral("Tümü"),
      QStringLiteral("Normal Personel"),
      QStringLiteral("Ücretli Memur (Sadece Ekders)"),
      QStringLiteral("Ücretli Personel (Normal SSK)"),
      QStringLiteral("Ücretli Personel (Emekli SSK)"),
      QStringLiteral("Sözleşmeli Personel (Normal SSK)"),
      QStringLiteral("Sözleşmeli Personel (Emekli SSK)"),
      QStringLiteral("Sözleşmeli Memur (Sağlık Bakanlığı)"),
      QStringLiteral("Sözleşmeli Personel (Geçici SSK)"),
      QStringLiteral("Sözleşmeli Memur (Diğer)"),
      QStringLiteral("Kısmi Zamanlı Geçici Öğretici"),
      QStringLiteral("657-4/B Sözleşmeli Personel"),
      QStringLiteral("Geçici SSK'lılar"),
      QStringLiteral("İşkur Geçici Personel"),
  };
  return l;
}

bool fazlaMesaiSunulur(int personelTuru) { return personelTuru == 0 || personelTuru == 8 || personelTuru == 12; }

BankaListesiSecenekleri BankaListesiSecenekleri::varsayilan(const Donem& donem) {
  BankaListesiSecenekleri s;
  s.istenAyrilanlarGozukmesin = donem.GenelParametreler && donem.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN;
  for (const QString& oge : genelmodule::FarkAylari(donem)) s.farkNumaralari << genelmodule::FarkAyiNo(oge);
  for (const QString& oge : genelmodule::OzelKesintiler(donem)) s.ozelKesintiler << OzelKesintiSecimi::ogedenOku(oge);
  return s;
}

// ---- the extra-lesson parts ----

QList<int> EkDersBolumu::sonucAylari(int ay, EkDersParcasi parca) const {
  if (!ayrik) return {ay};
  switch (parca) {
    case EkDersParcasi::OncekiAy:
      return {ayrikSonucAyi};
    case EkDersParcasi::CalismaAyi:
      return {ay};
    case EkDersParcasi::Tumu:
      break;
  }
  return {ayrikSonucAyi, ay};
}

QString EkDersBolumu::secenekYazisi(EkDersParcasi parca, int ay) const {
  switch (parca) {
    case EkDersParcasi::OncekiAy:
      return INFRA::UpperTr(Module_Ortak::AyAdiGetir(oncekiAy));
    case EkDersParcasi::CalismaAyi:
      return INFRA::UpperTr(Module_Ortak::AyAdiGetir(ay));
    case EkDersParcasi::Tumu:
      break;
  }
  return QStringLiteral("TÜMÜ");
}

EkDersBolumu ekDersBolumuOku(const Donem& donem) {
  EkDersBolumu b;
  const mvx::db::Database& db = donem.BordroDb;
  if (mvx::db::tableExists(db, QStringLiteral("Ekders_Donemleri")))
    b.hesaplamaAyriAyri =
        NullToCurrency(db.lookup(QStringLiteral("SELECT HesaplamaAyriAyri FROM Ekders_Donemleri WHERE Ay = ?"),
                                 {donem.Ay}))
            .toLongBankers() == 1;
  bool ssk15_14 = false;
  if (mvx::db::columnExists(db, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_SSKAylikHesapla"))) {
    mvx::db::Cursor c =
        db.query(QStringLiteral("SELECT Sb_SSKAylikHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay});
    ssk15_14 = c.next() && !MGenel::NullToBoolean(c.value(0));
  }
  b.ayrik = ssk15_14 && b.hesaplamaAyriAyri && (donem.Ay == 1 || donem.Ay == 7);
  b.oncekiAy = donem.Ay == 1 ? 12 : 6;
  b.ayrikSonucAyi = donem.Ay == 1 ? 99 : 98;
  return b;
}

int odemeDonemiBaslangici(const Donem& donem, bool aylikHesaplama) {
  const int yil = donem.yil();
  const int ay = donem.Ay;
  if (aylikHesaplama) return yil * 10000 + ay * 100 + 1;
  if (ay == 1) return (yil - 1) * 10000 + 1215;
  return yil * 10000 + (ay - 1) * 100 + 15;
}

// ---- captions ----

std::array<QString, 3> Basliklar::paketli() const {
  std::array<QString, 3> p;
  size_t i = 0;
  for (const QString* b : {&maas, &fark, &ekDers})
    if (!b->isEmpty()) p[i++] = *b;
  return p;
}

Basliklar Basliklar::secimden(const BankaListesiSecenekleri& s) {
  Basliklar b;
  if (s.fazlaMesai) b.maas = QStringLiteral("Fazla Mesai");
  if (s.normalMaas || s.kistel || s.terfi)
    b.maas = s.fazlaMesai ? QStringLiteral("Normal Maaş+Fazla Mesai") : QStringLiteral("Normal Maaş");
  if (s.fark) b.fark = QStringLiteral("Fark Maaş");
  if (s.ekDers) b.ekDers = QStringLiteral("Ek Ders");
  return b;
}

QString listeDisiMesaji(const QList<ListeDisiKisi>& kisiler) {
  if (kisiler.isEmpty()) return {};
  QStringList satirlar;
  satirlar << QStringLiteral("Aşağıdaki personel banka listesine alınmadı:");
  for (const ListeDisiKisi& k : kisiler) satirlar << QStringLiteral("%1 - %2 : %3").arg(k.no).arg(k.ad, k.neden);
  return satirlar.join(u'\n');
}

QString bosListeMesaji(const BankaListesiSecenekleri& s) {
  const bool odemeVar =
      s.normalMaas || s.kistel || s.terfi || s.fark || s.ekDers || s.fazlaMesai || s.agi || s.ozelKesinti;
  if (!odemeVar)
    return QStringLiteral("Listeye alınacak ödeme seçilmedi: \"Normal Maaş\", \"Ek Ders Dahil\" gibi seçeneklerden "
                          "en az birini işaretleyiniz.\nHiçbir liste ya da dosya hazırlanmadı.");
  return QStringLiteral("İşaretli seçeneklere göre bankaya ödenecek tutarı olan işaretli personel bulunamadı.\n"
                        "Hiçbir liste ya da dosya hazırlanmadı.");
}

QString hesapsizMesaji(const QList<ListeDisiKisi>& kisiler, bool soru) {
  if (kisiler.isEmpty()) return {};
  const bool hepsiBos = std::all_of(kisiler.cbegin(), kisiler.cend(),
                                    [](const ListeDisiKisi& k) { return k.neden == kHesapBos; });
  QStringList satirlar;
  satirlar << (hepsiBos ? QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş:")
                        : QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş ya da bu bankaya "
                                         "ödenemez; listede ve dosyada hesap numarası boş kalır:"));
  for (const ListeDisiKisi& k : kisiler)
    satirlar << (k.neden == kHesapBos ? QStringLiteral("%1 - %2").arg(k.no).arg(k.ad)
                                      : QStringLiteral("%1 - %2 : %3").arg(k.no).arg(k.ad, k.neden));
  satirlar << QString()
           << QStringLiteral("Banka, hesap numarası olmayan satırı ödemez ya da geri çevirir. Hesap numarasını "
                             "\"Personel Bilgi Girişi\" ekranında giriniz ya da düzeltiniz veya kişiyi listede "
                             "işaretsiz bırakınız.");
  if (soru) satirlar << QString() << QStringLiteral("Liste bu kişilerin hesap numarası boş olarak yine de hazırlansın mı?");
  return satirlar.join(u'\n');
}

ListeDisiKisi hesapDenetle(mvx::grid::Sheet& tablo, int satir, int bankaKodu, int adSutunu, int hesapSutunu) {
  ListeDisiKisi k;
  const QString hesap = tablo.text(satir, hesapSutunu).trimmed();
  if (hesap.isEmpty()) {
    k.neden = kHesapBos;
  } else if (const QString neden = Iban::HesapHatasi(hesap, bankaKodu); !neden.isEmpty()) {
    k.neden = QStringLiteral("%1 (%2)").arg(neden, hesap);
    tablo.setText(satir, hesapSutunu, QString());
  } else {
    return k;
  }
  k.no = satir;
  k.ad = tablo.text(satir, adSutunu).trimmed();
  return k;
}

QString bankaSecimiEksigi(int bankaSiraNo, const genelmodule::SeciliBanka& banka) {
  // A row without its bank (the web import adds one with the institution's account alone) names
  // no bank either: its list would carry no bank's name and its file no layout.
  if (bankaSiraNo > 0 && banka.bankaKodu > 0) return {};
  const QString neyin = bankaSiraNo > 0 ? QStringLiteral("Kurumun çalıştığı %1. banka seçilmemiş.").arg(bankaSiraNo)
                                        : QStringLiteral("Kurumun çalıştığı banka seçilmemiş.");
  return neyin +
         QStringLiteral(" Personelin hesap numaraları seçilen bankaya göre alınır; banka listesi ve banka dosyası "
                        "hesap numaraları olmadan hazırlanamaz.\n\n"
                        "Bankayı \"Sabit Bilgi Girişi\" ekranının \"Kurum Sabit Bilgileri\" sayfasındaki "
                        "\"Kurumun Çalıştığı Banka\" düğmesiyle seçiniz; sonra banka listesinin \"Kurum Banka Adı\" "
                        "kutusundan seçiniz.");
}

// ---- the sources ----

namespace {
struct NetAgi {
  Para net, agi;
};

// Everything the sources hold for one person (zero where a source has nothing).
struct KisiKaynagi {
  NetAgi maas, kistel, fark, ekDers;
  Para terfi, fazlaMesai;
  bool fazlaMesaiVar = false;
};

// The key of a person's special deduction of one kind.
qint64 ozelAnahtar(qint32 kisiNo, int kesintiNo) { return (qint64(kisiNo) << 32) | quint32(kesintiNo); }
}  // namespace

// One entry per person for all sources together, so that a person costs one look-up. The rows of
// every source and the persons of the list come in the same order (by person number) as a rule,
// so the entry after the last one found is tried before the table.
struct TutarKaynaklari::Veri {
  BankaListesiSecenekleri s;
  QHash<qint32, qsizetype> sira;     // person number -> index into kaynaklar
  std::vector<KisiKaynagi> kaynaklar;
  std::vector<qint32> numaralar;     // the person number of each entry
  mutable size_t sonraki = 0;        // the entry after the last one found
  QHash<qint64, Para> ozel;          // by ozelAnahtar

  // The entry of person `no`; -1 when there is none.
  qsizetype bul(qint32 no) const {
    if (sonraki < numaralar.size() && numaralar[sonraki] == no) return qsizetype(sonraki++);
    const auto it = sira.constFind(no);
    if (it == sira.cend()) return -1;
    sonraki = size_t(*it) + 1;
    return *it;
  }
  KisiKaynagi& kisi(qint32 no) {
    qsizetype i = bul(no);
    if (i < 0) {
      i = qsizetype(kaynaklar.size());
      sira.insert(no, i);
      kaynaklar.emplace_back();
      numaralar.push_back(no);
      sonraki = size_t(i) + 1;
    }
    return kaynaklar[size_t(i)];
  }
};

namespace {

// The person number of a result row: a whole number as stored (as nearly every one is) is taken as
// it is; anything else as the common reader makes an amount of it, rounded half to even.
qint32 kisiNoOku(const mvx::db::Cursor& c, int sutun) {
  const mvx::db::Cursor::Number n = c.number(sutun);
  if (n.kind == mvx::db::Cursor::Number::Kind::Integer && n.integer >= std::numeric_limits<qint32>::min() &&
      n.integer <= std::numeric_limits<qint32>::max())
    return qint32(n.integer);
  return qint32(NullToCurrency(c, sutun).toLongBankers());
}

// Adds per person the net and the allowance (less its stamp duty) of a result table's month.
template <class Kisiler>
void sonuclariEkle(const mvx::db::Database& db, const QString& tablo, int ay, Kisiler& kisiler,
                   NetAgi KisiKaynagi::*hedef) {
  mvx::db::Cursor c = db.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Net, Per_VergiIadesi, Per_VergiIadesi_DamgaVergisi FROM %1 "
                     "WHERE Per_Ay = ?")
          .arg(tablo),
      {ay});
  while (c.next()) {
    NetAgi& h = kisiler.kisi(kisiNoOku(c, 0)).*hedef;
    h.net += NullToCurrency(c, 1);
    h.agi += NullToCurrency(c, 2) - NullToCurrency(c, 3);
  }
}

}  // namespace

TutarKaynaklari::TutarKaynaklari(const Numaralama::ListeEylemi& eylem, const Donem& donem,
                                 const BankaListesiSecenekleri& s, qsizetype kisiSayisi)
    : v_(std::make_unique<Veri>()) {
  if (eylem.db().filePath() != donem.BordroDb.filePath())
    throw std::logic_error("TutarKaynaklari: the act is on another payroll database than the period's");
  v_->s = s;
  if (kisiSayisi > 0) {
    v_->sira.reserve(kisiSayisi);
    v_->kaynaklar.reserve(size_t(kisiSayisi));
    v_->numaralar.reserve(size_t(kisiSayisi));
  }
  const mvx::db::Database& db = donem.BordroDb;
  const int ay = donem.Ay;
  Veri& kisiler = *v_;
  if (s.normalMaas) sonuclariEkle(db, QStringLiteral("Personel_Aylik_Hesap"), ay, kisiler, &KisiKaynagi::maas);
  if (s.kistel) sonuclariEkle(db, QStringLiteral("Personel_Kistel"), ay, kisiler, &KisiKaynagi::kistel);
  // Promotion nets of every promotion code together. A database whose promotion table has no
  // net column yet holds no promotion to pay.
  if (s.terfi && mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Net"))) {
    mvx::db::Cursor c = db.query(
        QStringLiteral("SELECT Per_Sira_No, SUM(Per_Net) FROM Personel_Terfii WHERE Per_Ay = ? GROUP BY Per_Sira_No"),
        {ay});
    while (c.next()) kisiler.kisi(kisiNoOku(c, 0)).terfi += NullToCurrency(c, 1);
  }
  if (s.fark)
    for (int n : s.farkNumaralari)
      sonuclariEkle(db, QStringLiteral("Personel_Aylik_Hesap"), 12 + n, kisiler, &KisiKaynagi::fark);
  if (s.ekDers) {
    for (int sonucAyi : ekDersBolumuOku(donem).sonucAylari(ay, s.ekDersParcasi)) {
      mvx::db::Cursor c = db.query(
          QStringLiteral("SELECT Per_Sira_No, NetTutar, AsgariGecimIndirimi FROM Ekders_Hesaplari WHERE Per_Ay = ?"),
          {sonucAyi});
      while (c.next()) {
        NetAgi& h = kisiler.kisi(kisiNoOku(c, 0)).ekDers;
        h.net += NullToCurrency(c, 1);
        h.agi += NullToCurrency(c, 2);
      }
    }
  }
  if (s.fazlaMesai) {
    // The first row of a person counts.
    mvx::db::Cursor c = db.query(
        QStringLiteral("SELECT Per_No, eleGecen FROM Personel_FazlaMesai WHERE Per_Ay = ? ORDER BY rowid"), {ay});
    while (c.next()) {
      KisiKaynagi& k = kisiler.kisi(kisiNoOku(c, 0));
      if (!k.fazlaMesaiVar) {
        k.fazlaMesaiVar = true;
        k.fazlaMesai = NullToCurrency(c, 1);
      }
    }
  }
  if (s.ozelKesinti && !s.ozelKesintiler.isEmpty()) {
    mvx::db::Cursor c = db.query(
        QStringLiteral("SELECT Per_Sira_No, Per_Ozel_Kes_No, Per_OzelKesinti_Tutari FROM Personel_OzelKesinti "
                       "WHERE Per_Ay = ?"),
        {ay});
    while (c.next())
      v_->ozel[ozelAnahtar(kisiNoOku(c, 0), int(NullToCurrency(c, 1).toLongBankers()))] +=
          NullToCurrency(c, 2);
  }
}

TutarKaynaklari::~TutarKaynaklari() = default;

KisiTutarlari TutarKaynaklari::tutarlar(qint32 no) const {
  const BankaListesiSecenekleri& s = v_->s;
  static const KisiKaynagi kBos;
  const qsizetype i = v_->bul(no);
  const KisiKaynagi& k = i >= 0 ? v_->kaynaklar[size_t(i)] : kBos;
  KisiTutarlari t;
  if (s.normalMaas) {
    t.maasNet += k.maas.net;
    t.agi += k.maas.agi;
  }
  if (s.kistel) {
    t.maasNet += k.kistel.net;
    t.agi += k.kistel.agi;
  }
  if (s.terfi) t.maasNet += k.terfi;
  if (s.fark) {
    t.farkNet += k.fark.net;
    t.agi += k.fark.agi;
  }
  if (s.ekDers) {
    t.ekDersNet = k.ekDers.net;
    t.agi += k.ekDers.agi;
  }
  if (s.fazlaMesai) t.maasNet += k.fazlaMesai;
  if (s.ozelKesinti) {
    t.ozelKesintiKalemleri.reserve(size_t(s.ozelKesintiler.size()));
    for (const OzelKesintiSecimi& tur : s.ozelKesintiler) {
      const Para tutar = v_->ozel.value(ozelAnahtar(no, tur.no));
      t.ozelKesintiKalemleri.push_back(tutar);
      t.ozelKesinti += tutar;
    }
  }
  if (!s.agi) t.agi = Para();
  t.odenecek = t.maasNet + t.farkNet + t.ekDersNet - t.ozelKesinti;
  return t;
}

// ---- the lists ----

BankaListesi::BankaListesi() : secimKurali_(secim_, sIsaret) {
  secim_.setMaxCols(kSecimSutunSayisi);
  secim_.setTexts(0, 1, {QStringLiteral("Sıra No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"),
                        QStringLiteral("Görevi"), QStringLiteral("T.C. Kimlik No"), QStringLiteral("Kart No"),
                        QStringLiteral("Soyadı Adı"), QStringLiteral("Banka Hesap No"), QStringLiteral("Adı"),
                        QStringLiteral("Soyadı"), QStringLiteral("Kontrol No"), QStringLiteral("Emekli Sicil No"),
                        QStringLiteral("Kurum Sicil No"), QStringLiteral("T.C. Kimlik No")});
  // The person number is a number: "Personel No" sorts 2 before 10.
  secim_.setFormat(mvx::grid::CellRange::column(sNo), mvx::grid::CellFormat::integer());
  bilgi_.setMaxCols(kBilgiSutunSayisi);
  kurumBilgi_.setMaxCols(kKurumSutunSayisi);
}

BankaListesi::~BankaListesi() = default;

void BankaListesi::donemiYukle(const Donem& donem) {
  banka_ = secenekler_.bankaSiraNo > 0 ? genelmodule::BankaBilgileriniOku(donem, secenekler_.bankaSiraNo)
                                       : genelmodule::SeciliBanka();
  mutemetiOku(donem);
}

void BankaListesi::mutemetiOku(const Donem& donem) {
  mutemetNo_ = qint32(NullToCurrency(donem.BordroDb.lookup(
                                         QStringLiteral("SELECT Sb_MutemetPersonelNo FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
                                         {donem.Ay}))
                          .toLongBankers());
}

void BankaListesi::bankaSec(const Donem& donem, int bankaSiraNo) {
  secenekler_.bankaSiraNo = bankaSiraNo;
  banka_ = bankaSiraNo > 0 ? genelmodule::BankaBilgileriniOku(donem, bankaSiraNo) : genelmodule::SeciliBanka();
  personelDoldur(donem);
}

void BankaListesi::personelDoldur(const Donem& donem) {
  const mvx::db::Database& db = donem.BordroDb;
  // The ticks of the persons listed now, by the number each was listed at.
  QHash<QString, bool> isaretler;
  for (int r = 1; r <= secim_.maxRows(); ++r) isaretler.insert(secim_.text(r, sNo), secim_.text(r, sIsaret) == kIsaretli);
  // The month's persons as listed, before the rows; each row's tick follows its person from the
  // list before, wherever the numbers moved him since.
  Numaralama::ListeYuklemesi yeni = Numaralama::ListeYuklemesi::ayin(db, donem.Ay);
  const QHash<qint32, qint32> oncekiNo = yeni.oncekiNumaralar(yukleme_);
  yukleme_ = std::move(yeni);
  // The paymaster as the list names him (the movers move the stored number with him).
  mutemetiOku(donem);
  const auto isaretli = [&](const QString& no) {
    const auto it = oncekiNo.constFind(qint32(NullToCurrency(no).toLongBankers()));
    return it == oncekiNo.cend() ? true : isaretler.value(QString::number(*it), true);
  };

  const int baslangic =
      odemeDonemiBaslangici(donem, donem.GenelParametreler && donem.GenelParametreler->AYLIK_HESAPLAMA_YAP);
  const bool ikinciHesap =
      mvx::db::columnExists(db, QStringLiteral("Personel_Genel"), QStringLiteral("Per_Banka_Hesap_No_1"));
  const int tur = secenekler_.personelTuru;
  // The month's rows are read once: the chosen kind's go into the grid, those of no kind "Tümü"
  // takes (an empty kind, or 99 and over) are kept apart. The database compares the kinds, as a
  // condition of the query would: column 14 is whether "Tümü" takes the row (Null for an empty
  // kind), column 15 whether the chosen kind is the row's.
  const bool turSecili = tur > 0 && tur < kPersonelTuruSayisi;
  const QString sql =
      QStringLiteral(
          "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_TcKimlikNo, Per_Saymanlik_Personel_Karti, "
          "Per_Banka_Hesap_No, %1, Per_Banka_Hesap_Kontrol_Sayisi, Per_Emekli_Sicil_No, Per_Mebsis_No, "
          "Per_Kurulus_Sicil_No, Per_Kadro_Durumu, Per_Islem_Tarihi, Per_Ucretli < 99, %2, Per_Ucretli "
          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No")
          .arg(ikinciHesap ? QStringLiteral("Per_Banka_Hesap_No_1") : QStringLiteral("NULL"),
               turSecili ? QStringLiteral("Per_Ucretli = ?") : QStringLiteral("NULL"));
  mvx::db::Params p;
  if (turSecili) p.add(kUcretli[tur]);
  p.add(donem.Ay);

  Sheet::UpdateBatch toplu(secim_);
  secim_.setMaxRows(0);
  const bool soyadBasta = secenekler_.siralama == Siralama::SoyadiBasta;
  mvx::db::TextPool gorevler;
  // A leaver hidden by the choice: process code 2 to 5 dated before the pay window (the two columns
  // are read only when leavers are hidden).
  const auto gizliAyrilan = [&](const QVariant& islemKodu, const QVariant& islemTarihi) {
    const qint64 kod = NullToCurrency(NullToTrimmedString(islemKodu).left(2)).toLongBankers();
    const std::optional<QDate> tarih = mvx::common::degerTarih(islemTarihi);
    return kod >= 2 && kod <= 5 && tarih && tarih->isValid() &&
           tarih->year() * 10000 + tarih->month() * 100 + tarih->day() < baslangic;
  };
  turuOlmayanlar_.clear();
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
    const auto dogru = [&](int sutun) {
      using K = mvx::db::Cursor::Number::Kind;
      const mvx::db::Cursor::Number n = c.number(sutun);
      return (n.kind == K::Integer || n.kind == K::Bool) && n.integer != 0;
    };
    const bool turuVar = dogru(14);
    const bool listede = tur == 0 ? turuVar : turSecili ? dogru(15) : true;
    if (!listede && turuVar) continue;
    if (secenekler_.istenAyrilanlarGozukmesin && gizliAyrilan(c.value(12), c.value(13))) continue;
    if (!turuVar) {
      // The persons no choice of kind lists: an empty kind, or one that "Tümü" does not take.
      const QString ad = NullToTrimmedString(c, 1);
      const QString soyad = NullToTrimmedString(c, 2);
      const QString turu = NullToTrimmedString(c, 16);
      turuOlmayanlar_.append({qint32(NullToCurrency(c.value(0)).toLongBankers()),
                              soyadBasta ? soyad % u' ' % ad : ad % u' ' % soyad,
                              turu.isEmpty() ? QStringLiteral("personel türü boş")
                                             : QStringLiteral("personel türü tanımsız (%1)").arg(turu)});
      if (!listede) continue;
    }
    const mvx::db::Cursor::Number noDegeri = c.number(0);
    const QString no = noDegeri.kind == mvx::db::Cursor::Number::Kind::Integer ? QString::number(noDegeri.integer)
                                                                               : mvx::common::degerMetni(c.value(0));
    const QString ad = NullToTrimmedString(c, 1);
    const QString soyad = NullToTrimmedString(c, 2);
    const QString soyadAd = soyad % u' ' % ad;
    const QString tcKimlikNo = NullToTrimmedString(c, 4);
    const int banka = secenekler_.bankaSiraNo;
    const QString mebsis = NullToTrimmedString(c, 10);
    static_assert(sNo == 1 && kSecimSutunSayisi == sTcKimlikNo2, "the row is written at once, column after column");
    QString satir[] = {no,
                       soyadBasta ? soyadAd : ad % u' ' % soyad,
                       isaretli(no) ? kIsaretli : QStringLiteral("0"),
                       NullToTrimmedString(c, 3, gorevler),
                       tcKimlikNo,
                       NullToTrimmedString(c, 5),
                       soyadAd,
                       banka == 1   ? NullToTrimmedString(c, 6)
                       : banka == 2 ? NullToTrimmedString(c, 7)
                                    : QString(),
                       ad,
                       soyad,
                       NullToTrimmedString(c, 8),
                       NullToTrimmedString(c, 9),
                       mebsis.isEmpty() ? NullToTrimmedString(c, 11) : mebsis,
                       tcKimlikNo};
    secim_.takeTexts(secim_.appendRow(), sNo, satir);
  }
  sirala();
}

void BankaListesi::sirala() {
  if (secim_.maxRows() > 1) genelmodule::SortGrid(secim_, siralamaSutunu(secenekler_.siralama));
}

void BankaListesi::kurumBilgisiniSifirla() {
  kurumBilgi_.setMaxRows(0);
  kurumBilgi_.setMaxCols(kKurumSutunSayisi);
  kurumBilgi_.appendRow();
}

BilgiSonucu BankaListesi::bilgiHazirla(const Donem& donem) {
  const BankaListesiSecenekleri& s = secenekler_;
  const Basliklar basliklar = Basliklar::secimden(s);

  struct Satir {
    int secimSatiri;
    qint32 no;
    KisiTutarlari tutarlar;
  };
  std::vector<Satir> satirlar;
  satirlar.reserve(size_t(secim_.maxRows()));
  BilgiSonucu sonuc;
  sonuc.listeDisi = turuOlmayanlar_;
  auto eksiyse = [&](int r, qint32 no, const Para& tutar) {
    if (tutar < Para())
      sonuc.listeDisi.append({no, secim_.text(r, sAdSoyad),
                              QStringLiteral("ödenecek tutarı sıfırın altında (%1)").arg(tutar.toRegionalText(2, true))});
  };

  // The persons acted on: the ticked rows, and the paymaster who receives the pool.
  QList<int> isaretliSatirlar;
  QList<qint32> numaralar;
  for (int r = 1; r <= secim_.maxRows(); ++r) {
    if (secim_.text(r, sIsaret).trimmed() != kIsaretli) continue;
    isaretliSatirlar << r;
    numaralar << qint32(NullToCurrency(secim_.text(r, sNo)).toLongBankers());
  }
  if (s.mutemeteEkle && mutemetNo_ != 0 && !numaralar.contains(mutemetNo_)) numaralar << mutemetNo_;

  Numaralama::ListeEylemi::calistir(
      yukleme_, numaralar, QStringLiteral("frmBankaListesi:BilgiHazirla"), [&](const Numaralama::ListeEylemi& eylem) {
        satirlar.clear();
        TutarKaynaklari kaynak(eylem, donem, s, secim_.maxRows());
        Para havuz;
        int mutemetSatiri = 0;
        for (qsizetype i = 0; i < isaretliSatirlar.size(); ++i) {
          const int r = isaretliSatirlar.at(i);
          const qint32 no = numaralar.at(i);
          if (no == mutemetNo_) mutemetSatiri = r;
          if (s.mutemeteEkle && no == mutemetNo_) continue;
          KisiTutarlari t = kaynak.tutarlar(no);
          if (t.odenecek > Para()) {
            havuz += t.ozelKesinti;
            satirlar.push_back({r, no, std::move(t)});
          } else {
            eksiyse(r, no, t.odenecek);
          }
        }
        if (s.mutemeteEkle) {
          if (mutemetSatiri > 0 && mutemetNo_ != 0) {
            KisiTutarlari t = kaynak.tutarlar(mutemetNo_);
            // His own deductions join the pool he receives.
            if (t.odenecek > Para()) havuz += t.ozelKesinti;
            t.mutemetHavuzu = havuz;
            t.odenecek += havuz;
            if (t.odenecek > Para())
              satirlar.push_back({mutemetSatiri, mutemetNo_, std::move(t)});
            else
              eksiyse(mutemetSatiri, mutemetNo_, t.odenecek);
          } else if (!havuz.isZero()) {
            // Deductions were taken from the persons paid; nobody would receive them.
            throw IsHatasi(kMutemetIsaretsizMesaji, QStringLiteral("frmBankaListesi:BilgiHazirla"));
          }
        }
      });

  basliklar_ = basliklar;
  basliklarKuruldu_ = true;
  Sheet::UpdateBatch toplu(bilgi_);
  bilgi_.setMaxRows(0);
  bilgi_.setMaxCols(kBilgiSutunSayisi);
  satirTutarlari_.clear();
  satirTutarlari_.reserve(satirlar.size());
  // The institution's totals are added up in Para and written once.
  std::array<Para, bOdenecek - bTutar1 + 1> toplam{};
  if (kurumBilgi_.maxRows() < 1) kurumBilgi_.appendRow();
  const int k = kurumBilgi_.maxRows();
  for (int c = bTutar1; c <= bOdenecek; ++c) toplam[size_t(c - bTutar1)] = NullToCurrency(kurumBilgi_.text(k, c));
  for (Satir& satir : satirlar) {
    const std::array<Para, 6> tutar = satirYaz(satir.secimSatiri, satir.no, satir.tutarlar);
    for (size_t i = 0; i < tutar.size(); ++i) toplam[i] += tutar[i];
    satirTutarlari_.push_back(std::move(satir.tutarlar));
  }
  sonuc.hesapsiz = hesaplariDenetle();
  kurumSatiriniYaz(donem, toplam);
  sonuc.satirSayisi = bilgi_.maxRows();
  return sonuc;
}

QList<ListeDisiKisi> BankaListesi::hesaplariDenetle() {
  QList<ListeDisiKisi> kisiler;
  for (int r = 1; r <= bilgi_.maxRows(); ++r)
    if (ListeDisiKisi k = hesapDenetle(bilgi_, r, banka_.bankaKodu); !k.neden.isEmpty()) {
      k.no = qint32(NullToCurrency(bilgi_.text(r, bNo)).toLongBankers());
      kisiler.append(std::move(k));
    }
  return kisiler;
}

void BankaListesi::kurumSatiriniYaz(const Donem& donem, const std::array<Para, 6>& toplam) {
  if (kurumBilgi_.maxRows() < 1) kurumBilgi_.appendRow();
  const int k = kurumBilgi_.maxRows();
  kurumBilgi_.setText(k, kKurumNo, QString::number(donem.KurumNo));
  kurumBilgi_.setText(k, kKurumAdi, donem.KurumAdi);
  kurumBilgi_.setText(k, kKurumHesapNo, banka_.kurumHesapNo);
  for (int c = bTutar1; c <= bOdenecek; ++c) kurumBilgi_.setText(k, c, paraMetni(toplam[size_t(c - bTutar1)]));
}

void BankaListesi::bilgiYaz(const Donem& donem, int r, qint32 no, const KisiTutarlari& t) {
  const std::array<Para, 6> tutar = satirYaz(r, no, t);
  satirTutarlari_.push_back(t);
  if (kurumBilgi_.maxRows() < 1) kurumBilgi_.appendRow();
  const int k = kurumBilgi_.maxRows();
  std::array<Para, 6> toplam{};
  for (int c = bTutar1; c <= bOdenecek; ++c)
    toplam[size_t(c - bTutar1)] = NullToCurrency(kurumBilgi_.text(k, c)) + tutar[size_t(c - bTutar1)];
  kurumSatiriniYaz(donem, toplam);
}

std::array<Para, 6> BankaListesi::satirYaz(int r, qint32 no, const KisiTutarlari& t) {
  if (!basliklarKuruldu_) {
    basliklar_ = Basliklar::secimden(secenekler_);
    basliklarKuruldu_ = true;
  }
  std::array<Para, 6> tutar{};  // columns 7..12 as written
  const int b = bilgi_.appendRow();
  static_assert(bGorev + 1 == bTutar1 && bOdenecek + 1 == bAd && bAd + 5 == kBilgiSutunSayisi &&
                    sAd + 5 == sTcKimlikNo2,
                "the row is written at once, column after column");
  QString satir[kBilgiSutunSayisi];  // columns 1..kBilgiSutunSayisi
  auto hucre = [&](int c) -> QString& { return satir[c - 1]; };
  // The person number as the selection grid holds it when that is its plain form (it usually is):
  // the text is shared, not made again.
  char sayi[16];
  const qsizetype n = std::to_chars(sayi, sayi + sizeof sayi, no).ptr - sayi;
  const QString secimNo = secim_.text(r, sNo);
  hucre(bNo) = secimNo == QLatin1StringView(sayi, n) ? secimNo : QString::fromLatin1(sayi, n);
  hucre(bAdSoyad) = secim_.text(r, sAdSoyad);
  hucre(bTcKimlikNo) = secim_.text(r, sTcKimlikNo);
  hucre(bSaymanlikKarti) = secim_.text(r, sSaymanlikKarti);
  hucre(bHesapNo) = secim_.text(r, sHesapNo);
  hucre(bGorev) = secim_.text(r, sGorev);
  int sutun = bTutar1;
  const auto yaz = [&](int c, const Para& p) {
    tutar[size_t(c - bTutar1)] = p;
    hucre(c) = paraMetni(p);
  };
  if (!basliklar_.maas.isEmpty()) yaz(sutun++, t.maasNet);
  if (!basliklar_.fark.isEmpty()) yaz(sutun++, t.farkNet);
  if (!basliklar_.ekDers.isEmpty()) yaz(sutun++, t.ekDersNet);
  yaz(bAgi, t.agi);
  yaz(bOzelKesinti, t.ozelKesinti);
  yaz(bOdenecek, t.odenecek);
  for (int k = 0; k < 6; ++k) hucre(bAd + k) = secim_.text(r, sAd + k);
  bilgi_.takeTexts(b, 1, satir);
  return tutar;
}

}  // namespace Banka
