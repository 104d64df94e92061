#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptClass.h"

// Finds the names of a bound function's parameters in our own sources: at the description's call, in the
// lambda written there, or in the declaration of the function or constructor that it names.
class SourceNames {
 public:
  // `root` holds src/.
  explicit SourceNames(std::filesystem::path root);

  // The overload's parameters, `self` included, as the sources declare them: "" where they give none.
  struct Parameters {
    std::vector<std::string> names;
    // As written, comments included, for finding the names of a callback's parameters.
    std::vector<std::string> types;
    // The declared result's type, as written, with the specifiers before it; "" where the sources do not
    // tell.
    std::string result;
  };
  // `published` is the name that scripts call it by.
  Parameters Of(const Engine::ClassInfo& owner, std::string_view published,
                const Engine::ScriptOverload& overload);
  // The type, as written, of the field or the setter's value that a property with this getter reads; "" when
  // the sources do not tell.
  std::string TypeOfProperty(const Engine::ClassInfo& owner, const Engine::ScriptOverload& get);
  // For each callback in a type as written, outer ones first, the names of its parameters. An alias is
  // followed to where it is declared. A callback's parameters are named in its function type,
  // `Callback<void(int index)>`, and an event's in comments, `Event<int /*index*/>`; "" where they are not.
  // A template's pack is named by the owner's bases, where they fill it in.
  std::vector<std::vector<std::string>> CallbackNames(const std::string& type, const Engine::ClassInfo& owner,
                                                      int depth = 0);

 private:
  struct Source {
    // As written, and with comments and the insides of literals blanked, at the same offsets.
    std::string raw;
    std::string code;
  };
  struct Declaration {
    const Source* source;
    size_t open;
    std::vector<std::string> types;
    std::vector<std::string> names;
    std::vector<std::string> rawTypes;
    std::string result;
  };

  // What a call in a description binds, to be looked up in the declarations.
  struct Wanted {
    const Engine::ClassInfo* owner;
    std::filesystem::path describing;
    std::string function;
    // The class or namespace that qualifies the function.
    std::string scope;
    // Tried when the function is not found, or is not named.
    std::string published;
    // As an overload picks them, or empty.
    std::vector<std::string> types;
    // Of the overload, and of a declaration that leaves out `self`.
    size_t count;
    size_t declared;
    bool isConstructor;
    // Whether a declaration may have more parameters, which a wrapper fills itself.
    bool takesFirst = false;
  };

  // The call in a description that added an overload.
  struct Described {
    std::filesystem::path file;
    const Source* source;
    std::string keyword;
    // What stands between the call's angle brackets, at that offset.
    std::string argument;
    size_t argumentStart;
  };

  const Source* Load(const std::filesystem::path& file);
  std::optional<Described> DescribedAt(const Engine::ScriptOverload& overload);
  Parameters Declared(const Wanted& wanted);
  // The files that may declare a member of `scope` or of the owner, the describing file first.
  std::vector<const Source*> FilesFor(const std::string& scope, const Engine::ClassInfo& owner,
                                      const std::filesystem::path& describing);
  std::vector<const Source*> AllSources() const;
  // The bases that the class's definition lists, as written, or "".
  const std::string& BasesOf(const Engine::ClassInfo& type);
  std::vector<Declaration> DeclarationsOf(const Source& source, const std::string& function,
                                          bool isConstructor);

  std::filesystem::path mRoot;
  std::map<std::filesystem::path, Source> mSources;
  // Class name to the files whose text defines it.
  std::map<std::string, std::vector<std::filesystem::path>> mClasses;
  // Class name to its list of bases, as BasesOf found it.
  std::map<std::string, std::string> mBases;
};
