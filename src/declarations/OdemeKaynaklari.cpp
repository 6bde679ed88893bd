#include "declarations/OdemeKaynaklari.h"

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"

namespace Bildirge {

namespace {

// The columns of a source, in the order of KaynakSatiri's fields; empty where the source has none.
struct Sutunlar {
  const char* tablo;
  const char* kisi;
  bool ayli;
  const char* brut;
  const char* damgaMatrahi;
  const char* damga;
  const char* vergiIadesi;
  const char* gvIstisnasi;
  const char* dvIstisnasi;
  const char* gelirVergisi;
  const char* gvMatrahi;
  const char* pek;
  const char* issizlik1;
  const char* issizlik2;
  const char* kisaVadeli;
  const char* yaslilik1;
  const char* yaslilik2;
  const char* saglik1;
  const char* saglik2;
  const char* gun;
  const char* eksikGun;
  const char* eksikGunNedeni;
  const char* istirahat;
  const char* istenCikisNedeni;
};

constexpr Sutunlar kMaas{"Personel_Aylik_Hesap", "Per_Sira_No", true, "Per_Sozlesme_Tutari",
                         "Per_DamgaVergisiMatrahi", "Per_DamgaVergisi", "Per_VergiIadesi",
                         "Per_AsgariVergiIstisnasi_GV", "Per_AsgariDamgaIstisnasi_DV", "Per_GelirVergisi",
                         "Per_AylikGVmatrahi", "Per_Emekli_Matrah", "Per_TazminatDevlet", "Per_TazminatPersonel",
                         "Per_KisaVadeliDevlet", "Per_YaslilikPrimiDevlet", "Per_YaslilikPrimiKisi",
                         "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi", "Per_SskGun", "Per_EksikGun",
                         "Per_EksikGunNedeni", "Per_IstirahatSuresindeCalismadi", "Per_IstenCikisNedeni"};
constexpr Sutunlar kKistel{"Personel_Kistel", "Per_Sira_No", true, "Per_Sozlesme_Tutari",
                           "Per_DamgaVergisiMatrahi", "Per_DamgaVergisi", "Per_VergiIadesi",
                           "Per_AsgariVergiIstisnasi_GV", "Per_AsgariDamgaIstisnasi_DV", "Per_GelirVergisi",
                           "Per_AylikGVmatrahi", "Per_Emekli_Matrah", "Per_TazminatDevlet", "Per_TazminatPersonel",
                           "Per_KisaVadeliDevlet", "Per_YaslilikPrimiDevlet", "Per_YaslilikPrimiKisi",
                           "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi", "Per_SskGun", "Per_EksikGun",
                           "Per_EksikGunNedeni", "Per_IstirahatSuresindeCalismadi", "Per_IstenCikisNedeni"};
constexpr Sutunlar kEkDers{"Ekders_Hesaplari", "Per_Sira_No", true, "UcretToplami", "DamgaVergisiMatrahi",
                           "DamgaVergisi", "AsgariGecimIndirimi", "AsgariVergiIstisnasi_GV",
                           "AsgariDamgaIstisnasi_DV", "GelirVergisi", "GelirVergisiMatrahi", "SGK_Matrahi",
                           "SGK_IssizlikDevlet", "SGK_IssizlikKisi", "SGK_KisaVadeliDevlet",
                           "SGK_YaslilikPrimiDevlet", "SGK_YaslilikPrimiKisi", "SGK_SaglikPrimiDevlet",
                           "SGK_SaglikPrimiKisi", "SGK_Gunu", "SGK_EksikGun", "SGK_EksikGunNedeni",
                           "SGK_IstirahatSuresindeCalismadi", "SGK_IstenCikisNedeni"};
constexpr Sutunlar kFazlaMesai{"Personel_FazlaMesai", "Per_No", true, "toplamUcret", "toplamUcret", "damgaVergisi",
                               "", "", "", "gelirVergisi", "vergiMatrahi", "toplamUcret", "", "",
                               "KisaVadeliDevlet", "YaslilikPrimiDevlet", "YaslilikPrimiKisi", "SaglikPrimiDevlet",
                               "SaglikPrimiKisi", "", "", "", "", ""};
constexpr Sutunlar kEgitimOdenegi{"Personel_Egitim_Odenegi", "Per_Sira_No", false, "Per_Tutar", "Per_Tutar",
                                  "Per_DamgaVergisiTutari", "", "", "", "", "", "Per_Tutar", "", "",
                                  "Per_KisaVadeliDevlet", "Per_YaslilikPrimiDevlet", "Per_YaslilikPrimiKisi",
                                  "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi", "", "", "", "", ""};

const Sutunlar& sutunlar(Kaynak k) {
  switch (k) {
    case Kaynak::Maas:
    case Kaynak::Fark: return kMaas;
    case Kaynak::Kistel: return kKistel;
    case Kaynak::EkDers: return kEkDers;
    case Kaynak::FazlaMesai: return kFazlaMesai;
    case Kaynak::EgitimOdenegi: return kEgitimOdenegi;
  }
  return kMaas;
}

// Salary and difference rows share their table: one read serves both.
int tabloNo(Kaynak k) { return k == Kaynak::Fark ? int(Kaynak::Maas) : int(k); }

}  // namespace

KaynakOkuyucu::KaynakOkuyucu(mvx::db::Database bordroDb) : db_(std::move(bordroDb)) {}
KaynakOkuyucu::~KaynakOkuyucu() = default;

const KaynakSatiri* KaynakOkuyucu::satir(Kaynak k, int ay, qint32 kisiNo) {
  const Satirlar& s = oku(k, ay);
  const auto it = s.constFind(kisiNo);
  return it == s.constEnd() ? nullptr : &*it;
}

int KaynakOkuyucu::ekDersAyriAyri(int ay) {
  if (!mvx::db::columnExists(db_, QStringLiteral("Ekders_Donemleri"), QStringLiteral("HesaplamaAyriAyri"))) return 0;
  return int(MGenel::NullToCurrency(
                 db_.lookup(QStringLiteral("SELECT HesaplamaAyriAyri FROM Ekders_Donemleri WHERE Ay = ?"), {ay}))
                 .toLongBankers());
}

const KaynakOkuyucu::Satirlar& KaynakOkuyucu::oku(Kaynak k, int ay) {
  const Sutunlar& t = sutunlar(k);
  const qint64 anahtar = qint64(tabloNo(k)) << 32 | quint32(t.ayli ? ay : 0);
  if (const auto it = onbellek_.constFind(anahtar); it != onbellek_.constEnd()) return **it;
  auto satirlar = std::make_shared<Satirlar>();
  onbellek_.insert(anahtar, satirlar);
  const QString tablo = QString::fromLatin1(t.tablo);
  if (!mvx::db::tableExists(db_, tablo)) return *satirlar;

  mvx::db::Cursor c = t.ayli ? db_.query(QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ?").arg(tablo), {ay})
                             : db_.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tablo));
  const auto sutun = [&](const char* ad) { return *ad ? c.columnIndex(QString::fromLatin1(ad)) : -1; };
  const int kisi = sutun(t.kisi);
  if (kisi < 0) return *satirlar;
  const int brut = sutun(t.brut), damgaMatrahi = sutun(t.damgaMatrahi), damga = sutun(t.damga),
            vergiIadesi = sutun(t.vergiIadesi), gvIstisnasi = sutun(t.gvIstisnasi), dvIstisnasi = sutun(t.dvIstisnasi),
            gelirVergisi = sutun(t.gelirVergisi), gvMatrahi = sutun(t.gvMatrahi), pek = sutun(t.pek),
            issizlik1 = sutun(t.issizlik1), issizlik2 = sutun(t.issizlik2), kisaVadeli = sutun(t.kisaVadeli),
            yaslilik1 = sutun(t.yaslilik1), yaslilik2 = sutun(t.yaslilik2), saglik1 = sutun(t.saglik1),
            saglik2 = sutun(t.saglik2), gun = sutun(t.gun), eksikGun = sutun(t.eksikGun),
            eksikGunNedeni = sutun(t.eksikGunNedeni), istirahat = sutun(t.istirahat),
            istenCikisNedeni = sutun(t.istenCikisNedeni);
  const auto para = [&](int i) { return i < 0 ? Para() : MGenel::NullToCurrency(c, i); };
  const auto metin = [&](int i) { return i < 0 ? QString() : MGenel::NullToTrimmedString(c, i); };
  const bool gunlu = k == Kaynak::Maas || k == Kaynak::Fark || k == Kaynak::Kistel || k == Kaynak::EkDers;
  while (c.next()) {
    const qint32 no = qint32(MGenel::NullToCurrency(c, kisi).toLongBankers());
    if (satirlar->contains(no)) continue;  // the person's first row counts
    KaynakSatiri s;
    s.brut = para(brut);
    s.damgaMatrahi = para(damgaMatrahi);
    s.damga = para(damga);
    s.vergiIadesi = para(vergiIadesi);
    s.gvIstisnasi = para(gvIstisnasi);
    s.dvIstisnasi = para(dvIstisnasi);
    s.gelirVergisi = para(gelirVergisi);
    s.gvMatrahi = para(gvMatrahi);
    s.pek = para(pek);
    s.issizlik = para(issizlik1) + para(issizlik2);
    s.kisaVadeli = para(kisaVadeli);
    s.yaslilik = para(yaslilik1) + para(yaslilik2);
    s.saglik = para(saglik1) + para(saglik2);
    s.gunlu = gunlu;
    s.gun = int(para(gun).toLongBankers());
    s.eksikGun = int(para(eksikGun).toLongBankers());
    s.eksikGunNedeni = metin(eksikGunNedeni);
    s.istirahat = metin(istirahat);
    s.istenCikisNedeni = metin(istenCikisNedeni);
    satirlar->insert(no, std::move(s));
  }
  return *satirlar;
}

}  // namespace Bildirge
