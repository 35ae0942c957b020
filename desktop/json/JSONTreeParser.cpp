/*
 * Turns JSON text into an ordered nlohmann tree by feeding nlohmann's SAX parser events to
 * TreeBuilder. TreeBuilder keeps a stack of open containers and stores each finished value in the
 * innermost one. Object members go straight onto the object's vector: a short scan finds a
 * repeated name in small objects, and a per-object hash index does so in larger ones. Returning
 * false from any event stops the parse, and ParseJSONTree then turns that into a JSONException.
 */
#include "desktop/json/JSONTreeParser.h"

#include "desktop/json/JSONException.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Builds the tree from the parser's events. Only the innermost open container
// grows, so pointers to the open ones stay valid.
class TreeBuilder
{
public:
    explicit TreeBuilder(int maxDepth)
        : mMaxDepth(maxDepth)
    { }

    // Moves the tree out, so it is read once, after a successful parse.
    Json TakeRoot() { return std::move(mRoot); }
    bool TooDeep() const { return mTooDeep; }
    const std::string &Error() const { return mError; }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string &) { return Put(value); }
    // The parser's string is moved in, not copied.
    bool string(Json::string_t &value) { return Put(std::move(value)); }
    bool binary(Json::binary_t &value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // The name waits here until Store uses it for the member value that follows.
    bool key(Json::string_t &name)
    {
        mKey = std::move(name);
        return true;
    }

    // Returning false makes sax_parse give up and return false.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &error)
    {
        mError = error.what();
        return false;
    }

private:
    struct OpenContainer
    {
        Json *node;
        // Member name to its place, built once an object has more members
        // than a scan finds quickly.
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    // Below 8 members a linear scan is used. When the 9th member arrives (8 already stored), the
    // index is built once from all 8 and kept up to date from then on.
    static constexpr std::size_t MembersScanned = 8;

    using Members = Json::object_t::Container;

    // The place of the member named `name`, or members.size() when it is new.
    static std::size_t PlaceOf(OpenContainer &open, const Members &members, const std::string &name)
    {
        if (!open.index && members.size() < MembersScanned) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].first == name)
                    return i;
            }
            return members.size();
        }
        if (!open.index) {
            open.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i)
                open.index->emplace(members[i].first, i);
        }
        // A new name is recorded at members.size(), the slot Store then appends to. A repeated
        // name keeps its existing slot.
        return open.index->try_emplace(name, members.size()).first->second;
    }

    // Stores a finished value in the innermost open container; returns where it went.
    Json *Store(Json &&value)
    {
        // With no container open, the value becomes the whole tree.
        if (mOpen.empty()) {
            mRoot = std::move(value);
            return &mRoot;
        }
        OpenContainer &open = mOpen.back();
        if (open.node->is_array()) {
            auto &elements = open.node->get_ref<Json::array_t &>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        // The map's vector itself: the map's own inserts search every member first.
        auto &members = static_cast<Members &>(open.node->get_ref<Json::object_t &>());
        const std::size_t place = PlaceOf(open, members, mKey);
        if (place < members.size()) {
            // A repeated name keeps its first position and takes the new value. A container stored
            // here becomes the open node itself.
            Json &existing = members[place].second;
            existing = std::move(value);
            return &existing;
        }
        // mKey is emptied by the move; the next key event sets it again.
        members.emplace_back(std::move(mKey), std::move(value));
        return &members.back().second;
    }

    bool Put(Json &&value)
    {
        Store(std::move(value));
        return true;
    }

    bool Open(Json &&container)
    {
        // With maxDepth 512, 512 nested containers open fine and the 513th is refused. With 0, any
        // container is refused.
        if (static_cast<int>(mOpen.size()) >= mMaxDepth) {
            mTooDeep = true;
            return false;
        }
        // The index is built only later, once the object grows large enough.
        mOpen.push_back({Store(std::move(container)), nullptr});
        return true;
    }

    bool Close()
    {
        // Drops the container's name index; its node stays in the tree.
        mOpen.pop_back();
        return true;
    }

    const int mMaxDepth;
    Json mRoot;
    std::vector<OpenContainer> mOpen;
    std::string mKey;
    bool mTooDeep = false;
    std::string mError;
};

} // namespace

Json ParseJSONTree(const std::string &text, int maxDepth)
{
    TreeBuilder builder(maxDepth);
    if (Json::sax_parse(text, &builder))
        return builder.TakeRoot();
    // Checked first because a depth stop does not go through parse_error, so Error() is empty
    // then.
    if (builder.TooDeep())
        throw JSONException(QStringLiteral("JSON text is nested deeper than %1 levels").arg(maxDepth));
    throw JSONException(QStringLiteral("Malformed JSON: %1").arg(QString::fromStdString(builder.Error())));
}
