/*
 * Builds a made-up set of customers with orders, saved cards and support tickets from a seed value
 * and the current day. Each customer is given a story, a set of ranges, and one shared random
 * source turns the ranges into dates, seats and products. Customers are built first, orders before
 * sign-up dates because the first order limits the sign-up; tickets follow in a second pass, since
 * their categories and statuses rotate over the whole portfolio. Draws are taken in a fixed
 * sequence, so adding, removing or moving one changes what comes after it.
 */
#include "seed/demo_portfolio.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <numeric>
#include <random>
#include <string_view>

#include "billing/order_checks.hpp"

namespace meridel::platform {
namespace {

// Moments are whole seconds since the epoch in UTC, so days and hours are added as plain numbers.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

// The views point at string literals, which live as long as the program; named() copies them into
// the customer.
struct Organisation {
    std::string_view name;
    std::string_view domain;
    std::string_view country;
    std::string_view admin_name;
    std::string_view admin_local_part;
};

// Thirty organisations; the seed value decides which story each one lives through. Countries are
// those the portal offers, "Other" for the rest of the world.
constexpr std::array<Organisation, kDemoClients> kOrganisations = {{
    {"Halvorsen Marine Logistics", "halvorsen-marine.example", "Germany", "Ingrid Halvorsen",
     "ingrid"},
    {"Quillfeather Press", "quillfeather.example", "United Kingdom", "Tobias Wren", "tobias.wren"},
    {"Brightwater Clinics", "brightwater-health.example", "India", "Meera Raghavan", "meera"},
    {"Sable & Finch Architects", "sablefinch.example", "Singapore", "Daniel Tan", "daniel.tan"},
    {"Northwind Grain Cooperative", "northwind-grain.example", "Canada", "Colette Arsenault",
     "colette"},
    {"Tidewater Municipal Utilities", "tidewater-utilities.example", "United States", "Marcus Bell",
     "marcus.bell"},
    {"Kestrel Assurance", "kestrel-assurance.example", "Other", "Aoife Byrne", "aoife"},
    {"Lumiere Boutique Hotels", "lumiere-hotels.example", "France", "Camille Roux", "camille.roux"},
    {"Van der Berg Legal", "vanderberg-legal.example", "Other", "Sanne van der Berg", "sanne"},
    {"Ipanema Retail Group", "ipanema-retail.example", "Brazil", "Rafael Souza", "rafael"},
    {"Kumo Freight", "kumo-freight.example", "Japan", "Haruto Sato", "haruto.sato"},
    {"Coralline Energy", "coralline-energy.example", "Australia", "Olivia Nguyen", "olivia"},
    {"Savanna Microfinance", "savanna-microfinance.example", "Kenya", "Wanjiru Kamau", "wanjiru"},
    {"Fjordlys Campus", "fjordlys-campus.example", "Other", "Elin Lindqvist", "elin"},
    {"Alcazar Construcciones", "alcazar-construcciones.example", "Other", "Javier Morales",
     "javier"},
    {"Dunehaven Properties", "dunehaven.example", "United Arab Emirates", "Layla Haddad", "layla"},
    {"Proteaview Insurance", "proteaview.example", "South Africa", "Thabo Nkosi", "thabo"},
    {"Jacaranda Farms", "jacaranda-farms.example", "Other", "Lucia Hernandez", "lucia"},
    {"Ashgrove Health Trust", "ashgrove-health.example", "United Kingdom", "Priya Shah",
     "priya.shah"},
    {"Redwood Civic Systems", "redwood-civic.example", "United States", "Ethan Clarke", "ethan"},
    {"Marigold Payments", "marigold-payments.example", "India", "Arjun Mehta", "arjun"},
    {"Lindenhof Mutual", "lindenhof-mutual.example", "Germany", "Felix Wagner", "felix"},
    {"Harbourlight Academy", "harbourlight.example", "Singapore", "Grace Lim", "grace.lim"},
    {"Cobalt Ridge Mining", "cobalt-ridge.example", "Australia", "Jack Turner", "jack"},
    {"Oakmere Retail", "oakmere-retail.example", "Canada", "Chloe Martin", "chloe"},
    {"Polaris Data Works", "polaris-data.example", "Other", "Oskar Berg", "oskar"},
    {"Seabright Logistics", "seabright-logistics.example", "Other", "Daan de Vries", "daan"},
    {"Verdance Agritech", "verdance.example", "Brazil", "Beatriz Lima", "beatriz"},
    {"Sakura Care Homes", "sakura-care.example", "Japan", "Yui Tanaka", "yui"},
    {"Kingsway Cooperative Bank", "kingsway-bank.example", "Kenya", "David Otieno", "david"},
}};

// Beyond the hand-named organisations, each name is a place, a trade and a form of business:
// 60 × 40 × 25 names. No hand-named organisation uses a place word, so no name or domain is
// taken twice.
constexpr std::array<std::string_view, 60> kPlaces = {
    "Amberfield", "Ashcombe",    "Birchwood",   "Blackwater", "Bramblegate", "Briarcliff",
    "Brookhaven", "Cedarline",   "Clearwater",  "Copperleaf", "Crestmoor",   "Deepwell",
    "Driftwood",  "Eastmere",    "Elmstead",    "Fairhaven",  "Fernhill",    "Foxglove",
    "Glenmore",   "Goldcrest",   "Granitefall", "Greystone",  "Hawthorne",   "Heathfield",
    "Highmoor",   "Hollybrook",  "Ironbridge",  "Juniper",    "Kingfisher",  "Lakeshore",
    "Larkspur",   "Longmeadow",  "Maplecroft",  "Meadowbank", "Millbrook",   "Moonstone",
    "Northgate",  "Oakridge",    "Oldcastle",   "Pinecrest",  "Quarrybank",  "Ravenscroft",
    "Redcliffe",  "Riverside",   "Rosewood",    "Saltmarsh",  "Silverbirch", "Southwick",
    "Springvale", "Stonebridge", "Summerfield", "Thornbury",  "Timberline",  "Upland",
    "Valewood",   "Westbrook",   "Whitecliff",  "Willowmere", "Windrush",    "Yarrowdale"};
// The position of a word matters: made() computes it from the customer's number, so inserting or
// reordering words renames the generated customers.
constexpr std::array<std::string_view, 40> kTrades = {
    "Logistics", "Clinics", "Foods",      "Engineering", "Analytics",  "Textiles", "Pharmacy",
    "Insurance", "Freight", "Dairy",      "Robotics",    "Publishing", "Hotels",   "Aviation",
    "Ceramics",  "Brewing", "Software",   "Surveying",   "Shipping",   "Telecom",  "Legal",
    "Dental",    "Estates", "Labs",       "Media",       "Motors",     "Optics",   "Packaging",
    "Plastics",  "Realty",  "Recycling",  "Security",    "Solar",      "Studios",  "Tooling",
    "Transit",   "Travel",  "Veterinary", "Water",       "Wellness"};
// The form changes slowest in the numbering: each one spans 60 × 40 = 2400 consecutive names.
constexpr std::array<std::string_view, 25> kForms = {
    "Group",    "Partners",    "Holdings",   "Cooperative", "Collective",
    "Works",    "Company",     "Alliance",   "Associates",  "Trust",
    "Ventures", "Network",     "Services",   "Industries",  "Union",
    "Guild",    "Consortium",  "Agency",     "Foundation",  "Society",
    "Systems",  "Enterprises", "Federation", "Bureau",      "Exchange"};
// 60 × 40 × 25 = 60000.
constexpr std::size_t kMadeNames = kPlaces.size() * kTrades.size() * kForms.size();
// Past the last made name the numbering would wrap round and repeat names and domains, so the cap
// on customers must not exceed the names there are.
static_assert(kDemoClients + kMadeNames >= kMaxDemoClients);

// Plain ASCII letters only, because made() puts these words into e-mail addresses after nothing
// more than lower().
constexpr std::array<std::string_view, 24> kGivenNames = {
    "Amara", "Bruno", "Chen", "Dalia", "Emil",  "Farah",  "Gustav", "Hana",
    "Ivan",  "Jana",  "Kofi", "Lena",  "Mateo", "Nadia",  "Omar",   "Paula",
    "Quinn", "Rosa",  "Sami", "Tomas", "Uma",   "Viktor", "Wen",    "Zara"};
constexpr std::array<std::string_view, 24> kFamilyNames = {
    "Adeyemi", "Bauer",  "Costa",    "Dubois", "Eriksen", "Fischer", "Garcia", "Hoffmann",
    "Ito",     "Jensen", "Kowalski", "Larsen", "Moreau",  "Novak",   "Okafor", "Petrov",
    "Quispe",  "Rossi",  "Silva",    "Tanaka", "Urban",   "Varga",   "Weber",  "Yilmaz"};

/// A word as it stands in an address.
std::string lower(std::string_view word) {
    std::string text(word);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

enum class Kind { single, bundle };
enum class Cycle { monthly, annual };
enum class Pay { card, bank, invoice };

// One product in an order. The story fixes its kind, plan and range of seats; which product it is
// gets drawn later from those the customer has not bought.
struct LineStory {
    Kind kind;
    /// The plan of a single product; bundles carry "team", as the bundle pages put them in the
    /// cart.
    std::string_view plan;
    // Both ends are included, as in the other low and high pairs of these stories.
    int seats_low;
    int seats_high;
};

/// When the order falls due again, in days from today; the order was placed one cycle earlier.
struct OrderStory {
    Cycle cycle;
    // Negative values mean the renewal day has passed: -45 to -5 is between 45 and 5 days ago.
    int renewal_low;
    int renewal_high;
    bool auto_renewal;
    Pay pay;
    // Across all orders of one story there must be no more single lines than kSingles has entries,
    // and no more bundle lines than kBundles has, since no product is used twice.
    std::vector<LineStory> lines;
};

/// A customer's life: how long ago it signed up, how long it took to buy, what it bought and how
/// much it has asked support (tickets still being worked on, tickets done with).
struct Story {
    // A lower limit on the customer's age and not the exact figure: when the first order is older
    // than the drawn tenure, the sign-up moves back to stand before it.
    int tenure_low;
    int tenure_high;
    /// Days at most between signing up and the first order.
    int lead_days;
    // May be empty, for a customer who signed up and never bought; such a customer gets no saved
    // card either.
    std::vector<OrderStory> orders;
    int open_tickets;
    int done_tickets;
};

// Renewal windows keep a few days from the console's boundaries (7 and 30 days), because a
// month-end start moves the end of a cycle up to three days earlier.
std::vector<Story> stories() {
    using K = Kind;
    using C = Cycle;
    using P = Pay;
    // The values are positional: tenure low and high, lead days, orders, open tickets, done
    // tickets. Inside an order they are cycle, renewal low and high, automatic renewal, payment
    // and lines. There are thirty stories, so a portfolio of thirty customers uses each exactly
    // once.
    return {
        // Champions: long tenure, three or more products, every one renewing automatically.
        {370,
         420,
         20,
         {{C::annual,
           90,
           240,
           true,
           P::card,
           {{K::single, "enterprise", 120, 260},
            {K::single, "enterprise", 80, 150},
            {K::bundle, "team", 40, 90}}}},
         0,
         2},
        {200,
         320,
         30,
         {{C::annual,
           60,
           200,
           true,
           P::card,
           {{K::single, "team", 30, 70}, {K::single, "team", 30, 70}, {K::single, "team", 20, 40}}},
          {C::monthly, 12, 26, true, P::card, {{K::bundle, "team", 10, 20}}}},
         1,
         1},
        {300,
         420,
         30,
         {{C::annual,
           100,
           300,
           true,
           P::card,
           {{K::single, "team", 30, 60},
            {K::single, "enterprise", 15, 30},
            {K::bundle, "team", 20, 40},
            {K::bundle, "team", 10, 20}}}},
         0,
         1},
        // Large accounts renewing within the month.
        {330,
         400,
         30,
         {{C::annual,
           14,
           27,
           true,
           P::bank,
           {{K::single, "enterprise", 150, 400}, {K::bundle, "team", 60, 120}}}},
         1,
         1},
        {250,
         350,
         30,
         {{C::annual,
           90,
           250,
           true,
           P::invoice,
           {{K::single, "enterprise", 400, 900}, {K::single, "enterprise", 100, 200}}}},
         0,
         1},
        // Renewals already past: a term that ended unrenewed, one renewing by invoice whose
        // customer saved no card (in grace), and renewals the saved card pays.
        {390, 425, 10, {{C::annual, -45, -5, false, P::card, {{K::single, "team", 15, 40}}}}, 3, 0},
        {380,
         420,
         10,
         {{C::annual, -6, -2, true, P::invoice, {{K::bundle, "team", 20, 60}}}},
         1,
         1},
        {80,
         200,
         30,
         {{C::monthly,
           -20,
           -2,
           false,
           P::card,
           {{K::single, "team", 5, 15}, {K::single, "free", 3, 8}}}},
         0,
         1},
        {395,
         425,
         5,
         {{C::annual, -30, -5, true, P::card, {{K::single, "team", 20, 40}}},
          {C::annual, -15, -2, false, P::card, {{K::bundle, "team", 10, 20}}}},
         2,
         0},
        // Renewals within the week.
        {360,
         400,
         10,
         {{C::annual,
           3,
           6,
           false,
           P::card,
           {{K::single, "team", 20, 50}, {K::single, "enterprise", 10, 30}}}},
         1,
         0},
        {100, 300, 30, {{C::monthly, 3, 6, true, P::card, {{K::bundle, "team", 10, 30}}}}, 0, 1},
        {40,
         90,
         20,
         {{C::monthly, 3, 6, false, P::bank, {{K::single, "enterprise", 8, 25}}}},
         1,
         0},
        // Renewals within the month.
        {200,
         330,
         30,
         {{C::annual, 15, 27, true, P::card, {{K::single, "team", 25, 60}}},
          {C::monthly, 18, 27, false, P::card, {{K::bundle, "team", 5, 15}}}},
         1,
         1},
        {60, 150, 30, {{C::monthly, 12, 27, true, P::card, {{K::single, "team", 10, 30}}}}, 0, 1},
        {200,
         400,
         30,
         {{C::monthly, 20, 27, true, P::card, {{K::single, "enterprise", 30, 90}}}},
         1,
         1},
        {330, 380, 10, {{C::annual, 8, 27, false, P::bank, {{K::single, "team", 30, 80}}}}, 0, 2},
        {30,
         120,
         20,
         {{C::monthly,
           12,
           27,
           true,
           P::card,
           {{K::bundle, "team", 3, 8}, {K::single, "free", 2, 6}}}},
         0,
         0},
        {40,
         80,
         20,
         {{C::monthly,
           12,
           27,
           true,
           P::card,
           {{K::single, "team", 15, 40}, {K::bundle, "team", 8, 12}}}},
         1,
         0},
        // The free plan, alone and next to a paid product.
        {60, 200, 30, {{C::annual, 40, 300, true, P::bank, {{K::single, "free", 3, 10}}}}, 0, 1},
        {120,
         260,
         30,
         {{C::annual, 150, 300, true, P::card, {{K::single, "free", 5, 10}}},
          {C::monthly, 12, 27, true, P::card, {{K::single, "team", 10, 20}}}},
         0,
         1},
        // New customers (at most thirty days on the platform).
        {3, 25, 2, {{C::monthly, 12, 27, true, P::card, {{K::single, "team", 5, 20}}}}, 1, 0},
        {5, 25, 2, {{C::annual, 340, 360, true, P::card, {{K::bundle, "team", 10, 40}}}}, 0, 0},
        {6,
         28,
         3,
         {{C::annual,
           335,
           358,
           true,
           P::invoice,
           {{K::single, "enterprise", 50, 120},
            {K::single, "team", 20, 40},
            {K::bundle, "team", 10, 20}}}},
         1,
         0},
        // Signed up and never bought.
        {5, 25, 0, {}, 0, 0},
        {120, 300, 0, {}, 1, 0},
        // Steady accounts renewing later in the year.
        {150, 350, 30, {{C::annual, 60, 300, true, P::card, {{K::single, "team", 10, 40}}}}, 0, 1},
        {100,
         300,
         30,
         {{C::annual,
           40,
           250,
           true,
           P::bank,
           {{K::bundle, "team", 15, 50}, {K::bundle, "team", 15, 50}}}},
         1,
         1},
        {150, 300, 30, {{C::annual, 40, 200, false, P::card, {{K::single, "team", 3, 9}}}}, 0, 1},
        {250,
         410,
         30,
         {{C::annual,
           31,
           120,
           true,
           P::card,
           {{K::single, "enterprise", 25, 60}, {K::single, "free", 3, 5}}}},
         0,
         1},
        {50,
         200,
         30,
         {{C::annual, 200, 340, true, P::bank, {{K::single, "enterprise", 10, 30}}}},
         0,
         1},
    };
}

// Products for lines of kind `single`. The fullest story takes three of them, well within the
// fourteen here.
constexpr std::array<std::string_view, 14> kSingles = {
    "zorvmail",  "zorvconnect",   "zorvhealth", "zorvbank",   "zorvinsure",
    "zorvgov",   "zorvcampus",    "zorvretail", "zorvenergy", "zorvfarm",
    "zorvlegal", "zorvconstruct", "zorvhotel",  "zorvkyc"};

// Products for lines of kind `bundle`; no story takes more than two.
constexpr std::array<std::string_view, 13> kBundles = {
    "bundle.crm",  "bundle.hcm",      "bundle.scm",        "bundle.finance",   "bundle.risk",
    "bundle.data", "bundle.commerce", "bundle.operations", "bundle.workspace", "bundle.devplatform",
    "bundle.itsm", "bundle.vertex",   "bundle.hearthly"};

constexpr std::array<std::string_view, 3> kCardBrands = {"visa", "mastercard", "amex"};

// The order is tied to kTicketTexts, whose rows are found by a category's position here.
constexpr std::array<std::string_view, 4> kCategories = {"general", "billing", "technical",
                                                         "grievance"};
// TicketMaker steps through these by position, so their order decides which priority follows
// which.
constexpr std::array<std::string_view, 4> kPriorities = {"low", "normal", "high", "urgent"};

struct TicketText {
    std::string_view subject;
    std::string_view message;
};

// Per category, in the order of kCategories.
constexpr std::array<std::array<TicketText, 3>, 4> kTicketTexts = {{
    {{{"Where do I find the audit export?",
       "Our auditors asked for last quarter's access log.\nWhich page exports it?"},
      {"Adding a second administrator",
       "We want a deputy administrator for holidays. Is that a team role or a new account?"},
      {"Data residency question", "Which region holds our tenant's data at rest?"}}},
    {{{"Invoice shows the wrong legal name",
       "The last invoice carries our old trading name.\nPlease reissue it to the registered name."},
      {"Charged twice this month", "Two payments with the same amount left our account."},
      {"Switching from monthly to annual",
       "We would like to move every subscription to annual billing at the next renewal."}}},
    {{{"Single sign-on loop after certificate change",
       "Since we rotated our identity provider's certificate, users bounce back to the sign-in "
       "page."},
      {"Seats not provisioned",
       "We bought more seats yesterday and the new users still cannot sign in."},
      {"Slow report generation",
       "Monthly reports take over ten minutes since the last release.\nSmaller ones are fine."}}},
    {{{"Outage was not communicated",
       "We learnt of Tuesday's outage from our own customers. We expect a notice next time."},
      {"Support reply took four days", "Our urgent ticket waited four days for a first answer."},
      {"Unexpected price change", "The renewal quote is higher than what sales promised us."}}},
}};

/// The seed value spread over the generator's whole state, so that neighbouring values give
/// unrelated portfolios.
std::uint64_t mixed(std::uint64_t value) {
    // Adding first moves a seed of zero off zero, which the shifts and multiplications below would
    // otherwise leave unchanged. Unsigned arithmetic wraps by definition, and each step can be
    // undone, so two different seeds never end up the same.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

/// Draws made from the engine alone (its output is fixed by the standard, unlike the library's
/// distributions), so a seed value gives the same portfolio with every compiler.
class Draw {
  public:
    explicit Draw(std::uint64_t seed_value) : engine_(mixed(seed_value)) {}
    /// A whole number from `low` to `high`, both included.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        // Returns without using the engine, so a range of one value does not advance the sequence.
        // It also keeps the span below from being zero or negative.
        if (high <= low) return low;
        // For 8 to 18 the span is 11; the remainder runs from 0 to 10 and the result from 8 to 18.
        return low +
               static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    std::size_t index(std::size_t size) {
        // The size must not be zero: between(0, -1) gives 0, which is no valid position in an
        // empty list.
        return static_cast<std::size_t>(between(0, static_cast<std::int64_t>(size) - 1));
    }
    template <typename T>
    void shuffle(std::vector<T>& items) {
        // Each step swaps the last unsettled item with one drawn from those up to and including
        // it. It is written out because the standard does not fix which order std::shuffle
        // produces.
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[index(i)]);
    }

  private:
    // Its state carries over from customer to customer and on to the tickets, so the result
    // depends on the sequence of all draws before it.
    std::mt19937_64 engine_;
};

// The remainder is brought into 0 to 86399 even for moments before 1970. 90000 gives 86400; -1 has
// the remainder -1, which becomes 86399, and gives -86400. Plain division would round that one
// towards zero, to the wrong day.
std::int64_t midnight_of(std::int64_t moment) { return moment - ((moment % kDay) + kDay) % kDay; }

/// Midnight (UTC) of the same day `months` calendar months away; a day the target month lacks
/// becomes its last day.
std::int64_t add_months(std::int64_t midnight, int months) {
    using namespace std::chrono;
    // The division is exact only for a true midnight, which callers must pass; they add the time
    // of day afterwards.
    const year_month_day date{sys_days{days{midnight / kDay}}};
    // Adding months to a year and month carries over the year: January minus one month is December
    // of the year before.
    const auto target = year_month{date.year(), date.month()} + std::chrono::months{months};
    const auto last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    // 31 March minus one month would be 31 February, so it becomes the 28th, or the 29th in a leap
    // year.
    const year_month_day moved{target.year(), target.month(), std::min(date.day(), last)};
    return sys_days{moved}.time_since_epoch().count() * kDay;
}

std::string card_last4(Draw& draw) {
    // Kept as text so that leading zeros survive, as in "0042".
    std::string digits;
    for (int i = 0; i < 4; ++i) digits += static_cast<char>('0' + draw.between(0, 9));
    return digits;
}

// Turns one order story into an order dated backwards from its renewal. The two lists belong to
// the customer and shrink with each line, so the caller must pass the same ones for all of that
// customer's orders.
DemoOrder order_from(const OrderStory& story, std::int64_t today, Draw& draw,
                     std::vector<std::string_view>& unused_singles,
                     std::vector<std::string_view>& unused_bundles) {
    DemoOrder order;
    const int months = story.cycle == Cycle::annual ? 12 : 1;
    // Midnight of the day the order falls due again, which is before today when the drawn offset
    // is negative.
    const std::int64_t renewal = today + draw.between(story.renewal_low, story.renewal_high) * kDay;
    // One cycle back from the renewal, then a time between 08:00 and 18:59. A monthly renewal on
    // 31 March gives an order on 28 February, whose month is up on 28 March: the three days the
    // renewal windows leave room for.
    order.placed_at =
        add_months(renewal, -months) + draw.between(8, 18) * kHour + draw.between(0, 59) * 60;
    order.billing_cycle = story.cycle == Cycle::annual ? "annual" : "monthly";
    order.auto_renewal = story.auto_renewal;
    // Each product at most once per customer: lines take products not yet bought.
    for (const auto& line : story.lines) {
        // A reference and not a copy, so that the erase below removes the product from the
        // customer's own list.
        auto& pool = line.kind == Kind::bundle ? unused_bundles : unused_singles;
        const std::size_t at = draw.index(pool.size());
        // The product's name is copied into the order before its entry is erased; afterwards the
        // same position holds another product or none.
        order.lines.push_back({std::string(pool[at]), std::string(line.plan),
                               draw.between(line.seats_low, line.seats_high)});
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Only card orders draw a brand and digits. The other two methods take nothing from the engine
    // and leave the card fields as they were initialised.
    switch (story.pay) {
        case Pay::card:
            order.payment_method = "card";
            order.card_brand = std::string(kCardBrands[draw.index(kCardBrands.size())]);
            order.card_last4 = card_last4(draw);
            break;
        case Pay::bank:
            order.payment_method = "bank";
            break;
        case Pay::invoice:
            order.payment_method = "invoice";
            break;
    }
    return order;
}

/// Cycles categories and priorities through the whole portfolio, so that every category meets
/// every status and every priority appears, whichever customer the tickets land with.
class TicketMaker {
  public:
    // The offsets are drawn in the order the fields are declared below, category before priority,
    // whatever order is written here. Swapping the fields would swap the draws.
    explicit TicketMaker(Draw& draw)
        : draw_(draw),
          category_offset_(draw.index(kCategories.size())),
          priority_offset_(draw.index(kPriorities.size())) {}

    // Expects `today` to be a midnight and `earliest` to be the customer's sign-up. Successive
    // calls move the rotation on, so the order in which tickets are requested affects their
    // status, category and priority.
    DemoTicket make(bool open, std::int64_t earliest, std::int64_t today) {
        // Open and done tickets are counted apart, so each kind goes through its own full rotation
        // however the two are mixed.
        const std::size_t n = open ? open_made_++ : done_made_++;
        // Open work alternates between untouched and acknowledged, done work between resolved
        // and closed; the category turns with every ticket of the same kind, the priority too.
        DemoTicket ticket;
        ticket.status =
            open ? (n % 2 == 0 ? "open" : "acknowledged") : (n % 2 == 0 ? "resolved" : "closed");
        // Halving n gives each category two tickets in a row, one for each status of the kind.
        // Tickets 0 and 1 share a category, 2 and 3 take the next, and after eight tickets all
        // four categories have met both statuses.
        ticket.category = std::string(kCategories[(n / 2 + category_offset_) % kCategories.size()]);
        // The n / 8 term shifts the priority by one after each full round of categories. Without
        // it a category would keep one priority: tickets 0 and 8 share a category, but their
        // priorities are 0 and 4 + 1 steps from the offset. Done tickets start two steps further
        // on than open ones.
        ticket.priority = std::string(
            kPriorities[(n / 2 + n / 8 + priority_offset_ + (open ? 0 : 2)) % kPriorities.size()]);
        // The search always succeeds, because the category was taken from this same list a few
        // lines above.
        const auto& texts = kTicketTexts[static_cast<std::size_t>(
            std::find(kCategories.begin(), kCategories.end(), ticket.category) -
            kCategories.begin())];
        const auto& text = texts[draw_.index(texts.size())];
        ticket.subject = std::string(text.subject);
        ticket.message = std::string(text.message);

        // Open tickets came in during the last three weeks, done ones over the last four months;
        // none before the customer existed, none today (the portfolio depends on the day only).
        const std::int64_t first_day =
            std::max(earliest / kDay * kDay + kDay, today - (open ? 21 : 120) * kDay);
        // Done tickets stop six days back to leave room for the work: one created at 19:59 on that
        // day and worked on for four days is finished the day before yesterday at 19:59, still
        // before today.
        const std::int64_t last_day = today - (open ? 1 : 6) * kDay;
        // The youngest customers with a ticket signed up three days ago. Their first possible day
        // is then two days ago and the last is yesterday, so there is a range to draw from. A
        // range with no length falls back to its last day.
        const std::int64_t day =
            first_day >= last_day
                ? last_day
                : first_day + draw_.between(0, (last_day - first_day) / kDay) * kDay;
        ticket.created_at = day + draw_.between(7, 19) * kHour + draw_.between(0, 59) * 60;
        // An untouched ticket has had no work, so its update time equals its creation time; the
        // others get hours or days.
        const std::int64_t worked = ticket.status == "open"           ? 0
                                    : ticket.status == "acknowledged" ? draw_.between(1, 8) * kHour
                                                                      : draw_.between(1, 4) * kDay;
        // Capped at 23:59 yesterday. A ticket created yesterday at 19:00 and acknowledged eight
        // hours later would otherwise be updated at 03:00 today, perhaps after the present moment.
        ticket.updated_at = std::min(ticket.created_at + worked, today - 60);
        return ticket;
    }

  private:
    // Shared with the code that built the customers, so the tickets continue its sequence; the
    // source must outlive this object.
    Draw& draw_;
    std::size_t category_offset_;
    std::size_t priority_offset_;
    // Counts over the whole portfolio and not per customer, since most customers have too few
    // tickets to show a full rotation.
    std::size_t open_made_ = 0;
    std::size_t done_made_ = 0;
};

// Copies the fixed entry without drawing anything; the orders and dates are added by the caller.
DemoCustomer named(const Organisation& organisation) {
    DemoCustomer customer;
    customer.name = std::string(organisation.name);
    customer.domain = std::string(organisation.domain);
    customer.country = std::string(organisation.country);
    customer.admin_name = std::string(organisation.admin_name);
    customer.admin_email =
        std::string(organisation.admin_local_part) + "@" + std::string(organisation.domain);
    return customer;
}

/// The `index`-th organisation after the hand-named ones. The stride shares no factor with the
/// number of names, so it reaches every name once, and neighbours differ in every word.
DemoCustomer made(std::size_t index, Draw& draw) {
    constexpr std::size_t kStride = 7919;
    static_assert(std::gcd(kStride, kMadeNames) == 1);
    // Index 0 gives name 0, "Amberfield Logistics Group". Index 1 gives 7919: place 7919 % 60 =
    // 59, trade 131 % 40 = 11 and form 7919 / 2400 = 3, so "Yarrowdale Publishing Cooperative".
    const std::size_t n = index * kStride % kMadeNames;
    const auto place = kPlaces[n % kPlaces.size()];
    const auto trade = kTrades[n / kPlaces.size() % kTrades.size()];
    // Needs no remainder: n is below 60000, so the quotient is at most 24, the last form.
    const auto form = kForms[n / (kPlaces.size() * kTrades.size())];
    // Two customers may well draw the same person's name. Their addresses still differ, because
    // the domain is built from the organisation's name.
    const auto given = kGivenNames[draw.index(kGivenNames.size())];
    const auto family = kFamilyNames[draw.index(kFamilyNames.size())];

    DemoCustomer customer;
    customer.name = std::string(place) + " " + std::string(trade) + " " + std::string(form);
    customer.domain = lower(place) + "-" + lower(trade) + "-" + lower(form) + ".example";
    // Drawn from billing's list of order countries, so this file keeps no second list for
    // generated customers.
    customer.country =
        std::string(billing::kOrderCountries[draw.index(billing::kOrderCountries.size())]);
    customer.admin_name = std::string(given) + " " + std::string(family);
    customer.admin_email = lower(given) + "." + lower(family) + "@" + customer.domain;
    return customer;
}

}  // namespace

std::vector<DemoCustomer> demo_portfolio(std::uint64_t seed_value, std::int64_t now,
                                         std::size_t clients) {
    Draw draw(seed_value);
    // The only use of `now`: everything else counts from midnight, so calls on the same day with
    // the same seed and number of clients draw from the same ranges.
    const std::int64_t today = midnight_of(now);
    std::vector<Story> lives = stories();
    draw.shuffle(lives);

    std::vector<DemoCustomer> customers;
    // Each entry is a customer's position and whether the ticket is open. Positions are kept
    // because `customers` may move its elements as it grows, which would break pointers to them.
    std::vector<std::pair<std::size_t, bool>> tickets_to_make;
    // A larger request is cut down silently, which keeps made() within the names it can give out
    // once.
    clients = std::min(clients, kMaxDemoClients);
    for (std::size_t i = 0; i < clients; ++i) {
        // Beyond thirty customers the shuffled stories start again: customer 30 lives the story of
        // customer 0, but with dates, seats and products drawn afresh.
        const Story& story = lives[i % lives.size()];
        // Only generated organisations draw here, for their country and administrator.
        DemoCustomer customer = i < kOrganisations.size() ? named(kOrganisations[i])
                                                          : made(i - kOrganisations.size(), draw);

        // Full lists for each customer; they are shared by that customer's orders and then
        // dropped, so different customers can buy the same product.
        std::vector<std::string_view> singles(kSingles.begin(), kSingles.end());
        std::vector<std::string_view> bundles(kBundles.begin(), kBundles.end());
        for (const auto& order : story.orders) {
            customer.orders.push_back(order_from(order, today, draw, singles, bundles));
        }
        // Stories list their orders in no order of date, and the sign-up below relies on the
        // earliest standing in front.
        std::sort(customer.orders.begin(), customer.orders.end(),
                  [](const DemoOrder& a, const DemoOrder& b) { return a.placed_at < b.placed_at; });

        // Signed up some days before the first order, and at least its story's tenure ago.
        std::int64_t created = today - draw.between(story.tenure_low, story.tenure_high) * kDay;
        // The earlier of two dates wins. With a drawn tenure of 390 days and a first order 410
        // days ago, the sign-up falls 410 days ago or up to `lead_days` before that.
        if (!customer.orders.empty()) {
            const std::int64_t first_order = midnight_of(customer.orders.front().placed_at);
            created = std::min(created, first_order - draw.between(0, story.lead_days) * kDay);
        }
        // Between 07:00 and 17:59 on the sign-up day.
        customer.created_at = created + draw.between(7, 17) * kHour + draw.between(0, 59) * 60;
        // An order placed on the sign-up day comes after the sign-up.
        for (auto& order : customer.orders) {
            // With a sign-up at 17:40 and an order at 08:15 the same day, the order moves to
            // 18:00. The same lower bound applies to all of the customer's orders, so they stay
            // sorted.
            order.placed_at = std::max(order.placed_at, customer.created_at + 20 * 60);
        }
        // Takes the earliest card order. The saved card repeats its brand and digits, so the two
        // agree; a customer who never paid by card has none saved.
        const auto card_order =
            std::find_if(customer.orders.begin(), customer.orders.end(),
                         [](const DemoOrder& order) { return order.payment_method == "card"; });
        if (card_order != customer.orders.end()) {
            const int year = static_cast<int>(std::chrono::year_month_day{
                std::chrono::sys_days{std::chrono::days{
                    today / kDay}}}.year());
            // The expiry year is one to four years after the current one, so the card is still
            // valid today whichever month is drawn.
            customer.saved_card = DemoCard{card_order->card_brand, card_order->card_last4,
                                           static_cast<int>(draw.between(1, 12)),
                                           year + static_cast<int>(draw.between(1, 4))};
        }
        // Only noted here. The tickets are made once all customers exist, so their draws do not
        // come between those of two customers.
        for (int t = 0; t < story.open_tickets; ++t) tickets_to_make.emplace_back(i, true);
        for (int t = 0; t < story.done_tickets; ++t) tickets_to_make.emplace_back(i, false);
        // One customer is added per round, so its position equals `i`, the number noted with its
        // tickets.
        customers.push_back(std::move(customer));
    }

    // Created after the loop because its constructor draws the two offsets; any earlier and the
    // customers' own draws would shift.
    TicketMaker maker(draw);
    for (const auto& [owner, open] : tickets_to_make) {
        auto& customer = customers[owner];
        // The sign-up time is final by now, as it has to be to serve as the ticket's earliest
        // moment.
        customer.tickets.push_back(maker.make(open, customer.created_at, today));
    }
    // Tickets were noted open first and then done, and their days are drawn, so they are put in
    // order of creation only at the end.
    for (auto& customer : customers) {
        std::sort(
            customer.tickets.begin(), customer.tickets.end(),
            [](const DemoTicket& a, const DemoTicket& b) { return a.created_at < b.created_at; });
    }
    return customers;
}

}  // namespace meridel::platform
